/*
 * Wraps one Bullet rigid body whose frame sits at the centre of mass, while callers see the pose
 * of the origin. Changes to the solid shapes, the centre of mass or the kinematic state run
 * through rebuildShape, which takes the body out of the dynamics world, sets up shape, flags, mass
 * and transform anew and adds it back. Trigger shapes have collision objects of their own that are
 * moved along with the body. At the start of a step, beginStep carries out a pending kinematic
 * move or applies damping, then saves the velocities that contact events read later.
 */
#include "platform/physics/sim/Body.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>

#include "platform/physics/sim/BulletMath.h"
#include "platform/physics/sim/GroundPatch.h"
#include "platform/physics/sim/ShapeGeometry.h"
#include "platform/physics/sim/WorldImpl.h"

namespace physics::sim {
namespace {

// Bullet treats zero mass as immovable, so masses are held above it: 0 or -3 becomes 1e-7.
constexpr float kMinMass = 1e-7f;
constexpr float kPlaceholderRadius = 0.05f;

// Three consecutive bits freeze x, y and z: bits 101 from firstBit give the factors (0, 1, 0).
glm::vec3 axisFactors(Constraints constraints, int firstBit) {
  return {(constraints >> firstBit) & 1 ? 0.0f : 1.0f, (constraints >> (firstBit + 1)) & 1 ? 0.0f : 1.0f,
          (constraints >> (firstBit + 2)) & 1 ? 0.0f : 1.0f};
}

}  // namespace

Body::Body(World& world, const BodyDesc& desc)
    : world_(world),
      compound_(std::make_unique<btCompoundShape>(false)),
      placeholder_(std::make_unique<btSphereShape>(kPlaceholderRadius)),
      mass_(std::max(desc.mass, kMinMass)),
      kinematic_(desc.kinematic),
      useGravity_(desc.useGravity),
      drag_(std::max(desc.drag, 0.0f)),
      angularDrag_(std::max(desc.angularDrag, 0.0f)),
      constraints_(desc.constraints),
      layer_(desc.layer & (kLayerCount - 1)),
      userData_(desc.userData) {
  // With no motion state, Bullet reads the body's placement straight from the world transform set
  // here.
  btRigidBody::btRigidBodyConstructionInfo info(mass_, nullptr, placeholder_.get());
  body_ = std::make_unique<btRigidBody>(info);
  body_->setUserPointer(this);
  body_->setUserIndex(kBodyObject);
  body_->setWorldTransform(toBt(desc.pose));
  body_->setInterpolationWorldTransform(body_->getWorldTransform());
  // Needs the transform set above, because it starts from pose(); it also adds the body to the
  // dynamics world for the first time.
  rebuildShape();
}

// The body leaves the dynamics world while the collision shapes it points to still exist.
Body::~Body() {
  world_.impl().dynamics.removeRigidBody(body_.get());
  shapes_.clear();
}

// The new id is taken from a rising counter, and contact pairs are ordered by it. A trigger takes
// no part in the compound or the mass, so it needs no rebuild.
Shape& Body::addShape(const ShapeDesc& desc) {
  auto& impl = world_.impl();
  shapes_.push_back(std::unique_ptr<Shape>(new Shape(world_, this, desc, impl.nextShapeId++)));
  Shape& shape = *shapes_.back();
  if (!shape.isTrigger()) rebuildShape();
  return shape;
}

void Body::removeShape(Shape& shape) {
  const auto it = std::find_if(shapes_.begin(), shapes_.end(), [&](const auto& s) { return s.get() == &shape; });
  if (it == shapes_.end()) return;
  // Must run while the shape is still alive; the erase below destroys it, which is also why the
  // trigger flag is read first.
  world_.impl().forgetShape(shape);
  const bool solid = !shape.isTrigger();
  shapes_.erase(it);
  if (solid) rebuildShape();
}

// The first wheel creates the ground patch and later ones share it. The returned reference
// survives growth of the list, which holds pointers.
Wheel& Body::addWheel(const WheelSettings& settings) {
  if (!groundPatch_) groundPatch_ = std::make_unique<GroundPatch>();
  wheels_.push_back(std::make_unique<Wheel>(*this, settings));
  return *wheels_.back();
}

void Body::removeWheel(Wheel& wheel) {
  std::erase_if(wheels_, [&](const auto& w) { return w.get() == &wheel; });
}

// One convex shape sitting on the centre of mass stands for the body itself: Bullet sweeps only
// convex bodies against thin walls, which small fast things (shots, missiles) need.
btCollisionShape* Body::bodyShape() const {
  // The comparison is exact. A lone unrotated shape at (0, 1, 0) with a zero centroid puts the
  // automatic centre of mass at (0, 1, 0) too, so it qualifies.
  if (solidChildren_.size() == 1) {
    const Shape& only = *solidChildren_.front();
    if (only.collisionShape().isConvex() && only.pose().position == centerOfMass_ &&
        only.pose().rotation == glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) {
      return &only.collisionShape();
    }
  }
  return compound_.get();
}

// Averages the centroids weighted by volume: volume 1 at x = 0 and volume 3 at x = 4 give x = 3. A
// single shape skips the weighting, so its centroid counts even when its volume is zero.
glm::vec3 Body::computedCenterOfMass() const {
  if (solidChildren_.size() == 1) {
    const Shape& only = *solidChildren_.front();
    return only.pose().position + only.pose().rotation * only.geometry().centroid;
  }
  glm::vec3 weighted(0.0f);
  float volume = 0.0f;
  for (Shape* shape : solidChildren_) {
    const ShapeGeometry& geometry = shape->geometry();
    weighted += (shape->pose().position + shape->pose().rotation * geometry.centroid) * geometry.volume;
    volume += geometry.volume;
  }
  return volume > 0.0f ? weighted / volume : glm::vec3(0.0f);
}

// Bullet wants the centre of mass at the body's frame: children are placed relative to it.
void Body::rebuildShape() { rebuildShape(pose()); }

// The origin is passed in because pose() depends on the centre of mass, which may change below;
// reading it afterwards would shift the object.
void Body::rebuildShape(const Pose& origin) {
  auto& dynamics = world_.impl().dynamics;
  // There is no broadphase handle on the first call, made by the constructor before the body was
  // ever added.
  if (body_->getBroadphaseHandle()) dynamics.removeRigidBody(body_.get());

  solidChildren_.clear();
  for (const auto& shape : shapes_) {
    if (shape->isTrigger()) continue;
    shape->refitToBody();
    solidChildren_.push_back(shape.get());
  }
  if (!centerOfMassSet_) centerOfMass_ = computedCenterOfMass();

  compound_ = std::make_unique<btCompoundShape>(false, static_cast<int>(solidChildren_.size()));
  for (Shape* shape : solidChildren_) {
    const Pose child{shape->pose().position - centerOfMass_, shape->pose().rotation};
    compound_->addChildShape(toBt(child), &shape->collisionShape());
  }
  const bool solid = hasSolidShapes();
  // The old compound is already gone, so the new shape must be set before anything below asks the
  // body for its bounds or inertia.
  body_->setCollisionShape(solid ? bodyShape() : placeholder_.get());
  // Both flags are cleared first so that a body can become solid or dynamic again.
  int flags = body_->getCollisionFlags() &
              ~(btCollisionObject::CF_NO_CONTACT_RESPONSE | btCollisionObject::CF_KINEMATIC_OBJECT);
  if (!solid) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  if (kinematic_) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  body_->setCollisionFlags(flags);
  updateMassProperties();

  // The inverse of pose(): with the origin at zero, a quarter turn about z and a centre of mass at
  // (0, 1, 0), the Bullet frame lands at (-1, 0, 0).
  const btTransform placed(toBt(origin.rotation), toBt(origin.position + origin.rotation * centerOfMass_));
  body_->setWorldTransform(placed);
  body_->setInterpolationWorldTransform(placed);

  // Fast bodies sweep a sphere so they cannot pass through thin walls in one step.
  btVector3 low, high;
  // Bounds at the identity transform give the shape's own size. A smallest extent of 1 sweeps a
  // sphere of radius 0.4 once a step moves the body more than 0.5; a threshold of zero turns
  // sweeping off.
  body_->getCollisionShape()->getAabb(btTransform::getIdentity(), low, high);
  const btVector3 size = high - low;
  const float smallest = std::max(0.0f, size[size.minAxis()]);
  body_->setCcdMotionThreshold(kinematic_ || !solid ? 0.0f : 0.5f * smallest);
  body_->setCcdSweptSphereRadius(0.4f * smallest);

  dynamics.addRigidBody(body_.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
  // Comes after the addition, since Bullet marks bodies of zero mass as sleeping when they are
  // added.
  body_->forceActivationState(DISABLE_DEACTIVATION);
  syncTriggers();
}

// The mass is shared by volume; each shape adds its own inertia moved to the centre of mass
// (parallel axes). Bullet keeps only the diagonal, which is exact for shapes laid out square.
glm::vec3 Body::inertiaDiagonal() const {
  float volume = 0.0f;
  for (const Shape* shape : solidChildren_) volume += shape->geometry().volume;
  // Without volume there is nothing to share the mass by, so each axis gets a tenth of it: mass 10
  // gives 1.
  if (!(volume > 0.0f)) return glm::vec3(0.1f * mass_);
  glm::mat3 total(0.0f);
  for (const Shape* shape : solidChildren_) {
    const float share = mass_ * shape->geometry().volume / volume;
    btVector3 own;
    shape->collisionShape().calculateLocalInertia(share, own);
    const glm::mat3 turn = glm::mat3_cast(shape->pose().rotation);
    // From the body's centre of mass to this shape's centroid. A share of 2 at offset (3, 0, 0)
    // adds 0 about x and 18 about y and z.
    const glm::vec3 offset = shape->pose().position + shape->pose().rotation * shape->geometry().centroid - centerOfMass_;
    total += turn * glm::mat3(glm::vec3(own.x(), 0, 0), glm::vec3(0, own.y(), 0), glm::vec3(0, 0, own.z())) *
                 glm::transpose(turn) +
             share * (glm::dot(offset, offset) * glm::mat3(1.0f) - glm::outerProduct(offset, offset));
  }
  return {total[0][0], total[1][1], total[2][2]};
}

void Body::updateMassProperties() {
  if (kinematic_) {
    body_->setMassProps(0.0f, btVector3(0.0f, 0.0f, 0.0f));
  } else {
    body_->setMassProps(mass_, toBt(inertiaDiagonal()));
  }
  body_->updateInertiaTensor();
  applyConstraintFactors();
  const glm::vec3 gravity = useGravity_ && !kinematic_ ? world_.gravity() : glm::vec3(0.0f);
  // Adding a body to the world overwrites its gravity unless this flag is set, so zero gravity
  // alone would not survive a rebuild.
  const int flags = body_->getFlags() & ~BT_DISABLE_WORLD_GRAVITY;
  body_->setFlags(useGravity_ ? flags : flags | BT_DISABLE_WORLD_GRAVITY);
  // Bullet stores gravity as a force worked out from the current mass, so this must follow
  // setMassProps.
  body_->setGravity(toBt(gravity));
}

// Bits 0 to 2 freeze movement and bits 3 to 5 freeze rotation.
void Body::applyConstraintFactors() {
  body_->setLinearFactor(toBt(axisFactors(constraints_, 0)));
  body_->setAngularFactor(toBt(axisFactors(constraints_, 3)));
}

// Steps back from the centre of mass to the origin, using the rotated local offset.
Pose Body::pose() const {
  const btTransform& t = body_->getWorldTransform();
  const glm::quat rotation = toGlm(t.getRotation());
  return {toGlm(t.getOrigin()) - rotation * centerOfMass_, rotation};
}

// Both transforms are set so that Bullet sees no motion between them. A pending kinematic move is
// dropped, or the next step would carry the body off again. Triggers move before the bounds are
// refreshed, since bounds follow from the transforms.
void Body::teleport(const Pose& pose) {
  const btTransform placed(toBt(pose.rotation), toBt(pose.position + pose.rotation * centerOfMass_));
  body_->setWorldTransform(placed);
  body_->setInterpolationWorldTransform(placed);
  kinematicTarget_.reset();
  syncTriggers();
  updateBounds();
}

void Body::moveTo(const Pose& pose) {
  if (kinematic_) {
    kinematicTarget_ = pose;
  } else {
    teleport(pose);
  }
}

glm::vec3 Body::velocity() const { return toGlm(body_->getLinearVelocity()); }

// Kinematic bodies ignore this, and the factor removes components along frozen axes.
void Body::setVelocity(const glm::vec3& velocity) {
  if (kinematic_) return;
  body_->setLinearVelocity(toBt(velocity) * body_->getLinearFactor());
}

glm::vec3 Body::angularVelocity() const { return toGlm(body_->getAngularVelocity()); }

void Body::setAngularVelocity(const glm::vec3& velocity) {
  if (kinematic_) return;
  body_->setAngularVelocity(toBt(velocity) * body_->getAngularFactor());
}

glm::vec3 Body::pointVelocity(const glm::vec3& worldPoint) const {
  return toGlm(body_->getVelocityInLocalPoint(toBt(worldPoint) - body_->getCenterOfMassPosition()));
}

// Pairs the saved velocities with the current centre of mass. A body that began the step falling
// at 5 without spin still reports 5 after a contact has stopped it.
glm::vec3 Body::pointVelocityBeforeStep(const glm::vec3& worldPoint) const {
  return stepStartVelocity_ + glm::cross(stepStartAngularVelocity_, worldPoint - worldCenterOfMass());
}

// The mass-free modes multiply by mass to cancel Bullet's division: at mass 4, a velocity change
// of 3 becomes an impulse of 12.
void Body::addForce(const glm::vec3& force, ForceMode mode) {
  if (kinematic_) return;
  switch (mode) {
    case ForceMode::Force: body_->applyCentralForce(toBt(force)); break;
    case ForceMode::Acceleration: body_->applyCentralForce(toBt(force * mass_)); break;
    case ForceMode::Impulse: body_->applyCentralImpulse(toBt(force)); break;
    case ForceMode::VelocityChange: body_->applyCentralImpulse(toBt(force * mass_)); break;
  }
}

// Mass is cancelled for the linear part alone; the spin that results still depends on the inertia.
void Body::addForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint, ForceMode mode) {
  if (kinematic_) return;
  const btVector3 arm = toBt(worldPoint) - body_->getCenterOfMassPosition();
  switch (mode) {
    case ForceMode::Force: body_->applyForce(toBt(force), arm); break;
    case ForceMode::Acceleration: body_->applyForce(toBt(force * mass_), arm); break;
    case ForceMode::Impulse: body_->applyImpulse(toBt(force), arm); break;
    case ForceMode::VelocityChange: body_->applyImpulse(toBt(force * mass_), arm); break;
  }
}

void Body::addTorque(const glm::vec3& torque, ForceMode mode) {
  if (kinematic_) return;
  // The mass-free modes scale by the world inertia tensor so that they set angular acceleration.
  const btMatrix3x3& basis = body_->getWorldTransform().getBasis();
  // An axis with zero inverse inertia cannot turn, so it gets 0 here instead of a division by
  // zero.
  const btVector3 invDiag = body_->getInvInertiaDiagLocal();
  const btVector3 diag(invDiag.x() > 0 ? 1 / invDiag.x() : 0, invDiag.y() > 0 ? 1 / invDiag.y() : 0,
                       invDiag.z() > 0 ? 1 / invDiag.z() : 0);
  // The inertia is diagonal in body axes, so the torque is turned into them, scaled and turned
  // back. With inertia (2, 4, 8) and no rotation, (1, 1, 1) becomes (2, 4, 8), which yields an
  // acceleration of 1 per axis.
  const btVector3 massScaled = basis * (diag * (basis.transpose() * toBt(torque)));
  switch (mode) {
    case ForceMode::Force: body_->applyTorque(toBt(torque)); break;
    case ForceMode::Acceleration: body_->applyTorque(massScaled); break;
    case ForceMode::Impulse: body_->applyTorqueImpulse(toBt(torque)); break;
    case ForceMode::VelocityChange: body_->applyTorqueImpulse(massScaled); break;
  }
}

// Inertia and the stored gravity force both depend on the mass, so they are renewed with it; the
// shapes stay as they are.
void Body::setMass(float mass) {
  mass_ = std::max(mass, kMinMass);
  updateMassProperties();
}

void Body::setKinematic(bool kinematic) {
  if (kinematic == kinematic_) return;
  kinematic_ = kinematic;
  kinematicTarget_.reset();
  if (kinematic_) {
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
  }
  // Flags, mass and the sweep threshold differ between the two kinds, and the body must be added
  // to the world again under the new one.
  rebuildShape();
}

void Body::setUseGravity(bool useGravity) {
  useGravity_ = useGravity;
  updateMassProperties();
}

void Body::setConstraints(Constraints constraints) {
  constraints_ = constraints;
  applyConstraintFactors();
  // The factors act on later forces and impulses, so motion already present along a newly frozen
  // axis is removed here.
  body_->setLinearVelocity(body_->getLinearVelocity() * body_->getLinearFactor());
  body_->setAngularVelocity(body_->getAngularVelocity() * body_->getAngularFactor());
}

void Body::setCenterOfMass(const glm::vec3& local) {
  // Read before the centre changes: moving it from zero to (0, 1, 0) first would make an unrotated
  // body report its origin 1 too low.
  const Pose origin = pose();
  centerOfMass_ = local;
  centerOfMassSet_ = true;
  rebuildShape(origin);
}

void Body::resetCenterOfMass() {
  centerOfMassSet_ = false;
  rebuildShape();
}

glm::vec3 Body::worldCenterOfMass() const { return toGlm(body_->getCenterOfMassPosition()); }

void Body::setLayer(int layer) {
  layer_ = layer & (kLayerCount - 1);
  world_.impl().refreshFiltering(*body_);
}

Shape* Body::solidShapeAt(int childIndex, bool meshPart) const {
  if (solidChildren_.empty()) return nullptr;
  // For a mesh the index counts triangles rather than children, so the first concave shape is
  // taken instead.
  if (meshPart) {
    for (Shape* shape : solidChildren_) {
      if (shape->geometry().concave) return shape;
    }
  }
  if (childIndex >= 0 && static_cast<std::size_t>(childIndex) < solidChildren_.size()) return solidChildren_[childIndex];
  // Also reached with a negative index, as when the body uses its one shape without the compound.
  return solidChildren_.front();
}

// Drag 2 over 0.02 s leaves 0.96 of the velocity. The clamp stops large products at rest instead
// of reversing the motion.
void Body::applyDamping(float dt) {
  body_->setLinearVelocity(body_->getLinearVelocity() * std::max(0.0f, 1.0f - drag_ * dt));
  body_->setAngularVelocity(body_->getAngularVelocity() * std::max(0.0f, 1.0f - angularDrag_ * dt));
}

void Body::beginStep(float dt) {
  if (kinematic_) {
    if (kinematicTarget_) {
      const Pose& target = *kinematicTarget_;
      // The interpolation transform stays at the old place, unlike in teleport: Bullet derives a
      // kinematic body's velocity from the difference, and that velocity pushes what is in the
      // way.
      body_->setWorldTransform(
          btTransform(toBt(target.rotation), toBt(target.position + target.rotation * centerOfMass_)));
      kinematicTarget_.reset();
      syncTriggers();
      updateBounds();  // wheels look for ground before the step
    }
  } else {
    applyDamping(dt);
  }
  // Saved after damping and before the solver runs, for pointVelocityBeforeStep.
  stepStartVelocity_ = velocity();
  stepStartAngularVelocity_ = angularVelocity();
}

// The body and its trigger objects have separate broadphase entries, so both kinds are refreshed.
void Body::updateBounds() {
  auto& dynamics = world_.impl().dynamics;
  dynamics.updateSingleAabb(body_.get());
  for (const auto& shape : shapes_) {
    if (shape->object_) dynamics.updateSingleAabb(shape->object_.get());
  }
}

void Body::syncTriggers() {
  const Pose origin = pose();
  for (const auto& shape : shapes_) {
    if (shape->object_) shape->object_->setWorldTransform(toBt(compose(origin, shape->pose())));
  }
}

}  // namespace physics::sim
