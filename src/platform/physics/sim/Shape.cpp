/*
 * Ties one piece of geometry to the simulation in one of two ways. Static shapes and triggers own
 * a collision object that is registered with the world for the shape's lifetime, while a solid
 * shape on a body has none and acts through the body's compound. Whether that object exists
 * decides how later changes to layer and pose are carried out.
 */
#include "platform/physics/sim/Shape.h"

#include "platform/physics/sim/Body.h"
#include "platform/physics/sim/BulletMath.h"
#include "platform/physics/sim/ShapeGeometry.h"
#include "platform/physics/sim/WorldImpl.h"

namespace physics::sim {

// Concave meshes are allowed only for static shapes, kinematic bodies and triggers, as Bullet's
// triangle mesh shape can't be used for dynamic bodies. The layer mask keeps the value in range
// only while kLayerCount is a power of two.
Shape::Shape(World& world, Body* body, const ShapeDesc& desc, std::uint64_t id)
    : world_(world),
      body_(body),
      id_(id),
      trigger_(desc.trigger),
      layer_(desc.layer & (kLayerCount - 1)),
      userData_(desc.userData),
      pose_(desc.pose),
      source_(desc.geometry),
      geometry_(buildGeometry(source_, body == nullptr || body->isKinematic() || desc.trigger)) {
  if (body_ && !trigger_) return;  // a solid shape of a body lives in the body's compound
  object_ = std::make_unique<btCollisionObject>();
  object_->setCollisionShape(geometry_->shape.get());
  object_->setUserPointer(this);
  // The index marks the user pointer as a Shape; code that gets the bare object relies on it
  // before casting.
  object_->setUserIndex(kShapeObject);
  int flags = body_ ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  if (trigger_) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  object_->setCollisionFlags(flags);
  object_->setWorldTransform(toBt(worldPose()));
  world_.impl().addObject(*object_, body_ == nullptr);
}

Shape::~Shape() {
  if (object_) world_.impl().removeObject(*object_);
}

void Shape::setLayer(int layer) {
  layer_ = layer & (kLayerCount - 1);
  if (object_) world_.impl().refreshFiltering(*object_);
}

void Shape::setPose(const Pose& pose) {
  pose_ = pose;
  // Having no object implies having a body, so the body pointer is valid here.
  if (!object_) {
    body_->rebuildShape();
    return;
  }
  object_->setWorldTransform(toBt(worldPose()));
  // Without this the broadphase would keep the old bounds and miss contacts at the new place.
  world_.impl().dynamics.updateSingleAabb(object_.get());
  // Tells holders of gathered static triangles that theirs are out of date.
  if (!body_) ++world_.impl().staticChanges;
}

Pose Shape::worldPose() const { return body_ ? compose(body_->pose(), pose_) : pose_; }

btCollisionShape& Shape::collisionShape() const { return *geometry_->shape; }

void Shape::refitToBody() {
  const auto* mesh = std::get_if<MeshGeometry>(&source_);
  if (!body_ || trigger_ || !mesh || mesh->convex) return;
  // Assigning destroys the old Bullet shape, so a compound still pointing to it must be rebuilt
  // before its next use.
  geometry_ = buildGeometry(source_, body_->isKinematic());
}

}  // namespace physics::sim
