/*
 * Keeps a simulation world and the scene's components in agreement. `attach` and `detach` fill and
 * clear the link in each component, and the lists hold plain pointers, so a component must be
 * detached before it dies. A step carries scene changes into the simulation, bodies first and then
 * the colliders and wheels placed relative to them, advances it, copies the poses back and only
 * then calls the behaviours. The `resync` methods find the owning body and bring the simulation's
 * shape or wheel up to date.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/ShapeCollider.h"
#include "platform/physics/TransformChain.h"
#include "platform/physics/WheelCollider.h"

namespace physics {
namespace {

sim::Pose objectPose(const engine::Transform& t) { return {t.position(), t.rotation()}; }

// Shapes other than meshes always pass; a mesh must be present and have triangles the simulation
// accepts.
bool isUsable(const sim::Geometry& geometry) {
  const auto* mesh = std::get_if<sim::MeshGeometry>(&geometry);
  return !mesh || (mesh->mesh && sim::isUsableMesh(*mesh->mesh));
}

template <class T>
void erase(std::vector<T*>& items, T* item) {
  std::erase(items, item);
}

}  // namespace

PhysicsWorld::PhysicsWorld(engine::Engine& engine) : engine_(engine) {
  engine_.setPhysicsStepper(this);
  // Bodies go first, so that the wheels attached below find their owners at once.
  for (Rigidbody* body : engine_.findObjectsOfType<Rigidbody>()) {
    if (body->isActiveAndEnabled()) attach(*body);
  }
  for (ShapeCollider* collider : engine_.findObjectsOfType<ShapeCollider>()) {
    if (collider->isActiveAndEnabled()) attach(*collider);
  }
  for (WheelCollider* wheel : engine_.findObjectsOfType<WheelCollider>()) {
    if (wheel->isActiveAndEnabled()) attach(*wheel);
  }
}

PhysicsWorld::~PhysicsWorld() {
  // With the links cleared, a component disabled later sees no world and does not call into this
  // one.
  for (ShapeCollider* collider : colliders_) collider->link_.value = {};
  for (WheelCollider* wheel : wheels_) wheel->link_.value = {};
  for (Rigidbody* body : bodies_) body->link_.value = {};
  if (engine_.physicsStepper() == this) engine_.setPhysicsStepper(nullptr);
}

PhysicsWorld* PhysicsWorld::of(engine::Engine& engine) {
  return dynamic_cast<PhysicsWorld*>(engine.physicsStepper());
}

PhysicsWorld* PhysicsWorld::current() {
  engine::Engine* engine = engine::Engine::current();
  return engine ? of(*engine) : nullptr;
}

// The search starts at the component's own object and climbs, so the nearest live body wins. A
// Rigidbody without a simulation body, such as a disabled one, is passed over.
Rigidbody* PhysicsWorld::ownerOf(const engine::Component& component) const {
  for (const engine::Transform* t = &component.transform(); t != nullptr; t = t->parent()) {
    if (Rigidbody* body = t->sceneObject().getComponent<Rigidbody>(); body && body->body()) return body;
  }
  return nullptr;
}

// Looked up again when asked, when the part's parent changed or when its body was lost.
Rigidbody* PhysicsWorld::currentOwner(BodyAttachment& link, const engine::Component& part, bool recheck,
                                      bool lost) const {
  const engine::Transform* parent = part.transform().parent();
  // Only the direct parent is compared, which spares the climb through the ancestors on most
  // calls.
  if (!recheck && !lost && parent == link.parent) return link.owner;
  link.parent = parent;
  return ownerOf(part);
}

void PhysicsWorld::attach(Rigidbody& body) {
  auto& link = body.link_.value;
  // A second attach is harmless: the link already names a world.
  if (link.world) return;
  sim::BodyDesc desc = body.settings_;
  desc.pose = objectPose(body.transform());
  desc.layer = body.sceneObject().layer();
  desc.userData = &body;
  sim::Body& simBody = world_.createBody(desc);
  // Set only if the game chose one; otherwise the simulation's own centre stays in force.
  if (body.centerOfMass_) simBody.setCenterOfMass(*body.centerOfMass_);
  simBody.setVelocity(body.velocity_);
  simBody.setAngularVelocity(body.angularVelocity_);
  link.world = this;
  link.body = &simBody;
  // Recording the starting pose keeps the first `syncBody` from taking it for a move by the game.
  link.synced = desc.pose;
  bodies_.push_back(&body);
  // Parts below may already be built as static shapes or belong to a body further up; they now
  // move to this one.
  rehomeBelow(body);
}

void PhysicsWorld::detach(Rigidbody& body) {
  auto& link = body.link_.value;
  if (link.world != this) return;
  // Shapes come off while the body still exists, because `dropShape` reaches it through them.
  for (ShapeCollider* collider : colliders_) {
    if (collider->link_.value.owner == &body) dropShape(*collider);
  }
  for (WheelCollider* wheel : wheels_) {
    // Clearing the pointer marks the wheel as lost, so its next `resync` looks for an owner and
    // makes a new wheel.
    if (wheel->link_.value.owner == &body) wheel->link_.value.wheel = nullptr;
  }
  // A body that wakes again starts at rest, like a new one.
  body.velocity_ = body.angularVelocity_ = glm::vec3(0.0f);
  world_.destroyBody(*link.body);
  link = {};
  erase(bodies_, &body);
  // The link is cleared before this, so the search for wheel owners skips this body and goes on to
  // the next one above.
  rehomeBelow(body);
}

void PhysicsWorld::rehomeBelow(const Rigidbody& body) {
  const engine::Transform& top = body.transform();
  auto below = [&](const engine::Component& c) { return &c.transform() == &top || c.transform().isChildOf(top); };
  for (ShapeCollider* collider : colliders_) {
    // Colliders still waiting in `fresh_` have no build yet; they look up their owner when they
    // are built.
    if (collider->link_.value.built && below(*collider)) resync(*collider, true);
  }
  for (WheelCollider* wheel : wheels_) {
    if (below(*wheel)) resync(*wheel, true);
  }
}

void PhysicsWorld::attach(ShapeCollider& collider) {
  auto& link = collider.link_.value;
  if (link.world) return;
  link.world = this;
  colliders_.push_back(&collider);
  fresh_.push_back(&collider);
}

void PhysicsWorld::buildFreshColliders() {
  for (ShapeCollider* collider : fresh_) resync(*collider, true);
  fresh_.clear();
}

void PhysicsWorld::detach(ShapeCollider& collider) {
  if (collider.link_.value.world != this) return;
  dropShape(collider);
  collider.link_.value = {};
  erase(colliders_, &collider);
  // A collider can go before it was ever built; left in `fresh_`, its pointer would be used by the
  // next build.
  erase(fresh_, &collider);
}

void PhysicsWorld::dropShape(ShapeCollider& collider) {
  auto& link = collider.link_.value;
  if (link.shape) {
    // The shape itself knows whether it sits on a body or is static, and each kind has its own way
    // out.
    if (sim::Body* body = link.shape->body()) {
      body->removeShape(*link.shape);
    } else {
      world_.destroyStaticShape(*link.shape);
    }
  }
  link.shape = nullptr;
  link.owner = nullptr;
  // An empty `built` forces the next `resync` to build rather than compare.
  link.built.reset();
}

// Builds the collider's shape again when its owner, geometry, trigger flag or layer changed; a
// moved static shape or a re-seated attached one keeps its identity.
void PhysicsWorld::resync(ShapeCollider& collider, bool recheckOwner) {
  auto& link = collider.link_.value;
  // An owner whose simulation body is gone counts as lost and is searched for again.
  Rigidbody* owner = currentOwner(link, collider, recheckOwner, link.owner && !link.owner->body());
  // With an owner the pose is relative to its object, so a body that carries its colliders along
  // leaves their descriptions alone.
  const ChainPose chain = poseRelativeTo(collider.transform(), owner ? &owner->transform() : nullptr);
  sim::ShapeDesc desc{collider.geometry(chain.scale),
                      {chain.point(collider.center), chain.rotation},
                      collider.isTrigger,
                      collider.sceneObject().layer(),
                      &collider};
  if (owner == link.owner && link.built) {
    if (desc == *link.built) return;
    // Putting the new pose into the old description shows whether the pose is all that changed: if
    // a box only slid from x 1 to x 2, the two now match and the shape is moved, but if its size
    // changed too they differ and it is rebuilt.
    sim::ShapeDesc moved = *link.built;
    moved.pose = desc.pose;
    if (link.shape && moved == desc) {
      link.shape->setPose(desc.pose);
      link.built = desc;
      return;
    }
  }
  dropShape(collider);
  link.owner = owner;
  // Stored before the mesh is checked, so an unusable mesh is warned about once and then matches
  // its description on later steps, until something in it changes.
  link.built = desc;
  if (!isUsable(desc.geometry)) {
    engine_.log().warning("MeshCollider on " + collider.name() + " has no usable triangles; it collides with nothing");
    return;
  }
  link.shape = owner ? &owner->body()->addShape(desc) : &world_.createStaticShape(desc);
}

void PhysicsWorld::attach(WheelCollider& wheel) {
  auto& link = wheel.link_.value;
  if (link.world) return;
  link.world = this;
  wheels_.push_back(&wheel);
  resync(wheel, true);
}

void PhysicsWorld::detach(WheelCollider& wheel) {
  auto& link = wheel.link_.value;
  if (link.world != this) return;
  // A wheel pointer is set only together with a live owner and cleared when that body detaches, so
  // the owner needs no check.
  if (link.wheel) link.owner->body()->removeWheel(*link.wheel);
  link = {};
  erase(wheels_, &wheel);
}

void PhysicsWorld::resync(WheelCollider& wheel, bool recheckOwner) {
  auto& link = wheel.link_.value;
  // A wheel without a counterpart searches on every step, so it also finds a body that turns up
  // later.
  Rigidbody* owner = currentOwner(link, wheel, recheckOwner, !link.wheel);
  if (owner != link.owner || !link.wheel) {
    if (link.wheel && link.owner && link.owner->body()) link.owner->body()->removeWheel(*link.wheel);
    link.wheel = nullptr;
    link.owner = owner;
    // Created with default settings; the real ones follow below.
    if (owner) link.wheel = &owner->body()->addWheel({});
  }
  if (!link.wheel) return;
  const ChainPose chain = poseRelativeTo(wheel.transform(), &link.owner->transform());
  sim::WheelSettings s;
  s.mount = {chain.point(wheel.center), chain.rotation};
  s.radius = wheel.radius;
  s.mass = wheel.mass;
  s.suspensionDistance = wheel.suspensionDistance;
  s.forceAppPointDistance = wheel.forceAppPointDistance;
  s.dampingRate = wheel.wheelDampingRate;
  s.suspension = wheel.suspensionSpring;
  s.forwardFriction = wheel.forwardFriction;
  s.sidewaysFriction = wheel.sidewaysFriction;
  s.groundMask = wheel.groundMask;
  // Wheel fields are plain values that the game may write at any time, so all of them are handed
  // over on each call without a comparison.
  link.wheel->setSettings(s);
  link.wheel->setSteerAngle(wheel.steerAngle);
  link.wheel->setMotorTorque(wheel.motorTorque);
  link.wheel->setBrakeTorque(wheel.brakeTorque);
}

// An object moved by the game since the last step takes its body along; pending moves follow.
void PhysicsWorld::syncBody(Rigidbody& body) {
  auto& link = body.link_.value;
  sim::Body& simBody = *link.body;
  if (simBody.layer() != body.sceneObject().layer()) simBody.setLayer(body.sceneObject().layer());
  const sim::Pose now = objectPose(body.transform());
  // Compared with the pose last written or read, so the simulation's own motion is not mistaken
  // for a move by the game.
  if (now != link.synced) {
    simBody.teleport(now);
    link.synced = now;
  }
  if (link.movePosition || link.moveRotation) {
    const sim::Pose at = simBody.pose();
    // Whichever half was not asked for stays as it is, and the pose is read after the teleport so
    // that it counts from the new place.
    simBody.moveTo({link.movePosition.value_or(at.position), link.moveRotation.value_or(at.rotation)});
    link.movePosition.reset();
    link.moveRotation.reset();
  }
}

void PhysicsWorld::writeBack() {
  for (Rigidbody* body : bodies_) {
    const sim::Pose pose = body->body()->pose();
    engine::Transform& t = body->transform();
    t.setPositionAndRotation(pose.position, pose.rotation);
    // Read back from the transform instead of keeping `pose`: going through parent transforms can
    // round the values, and the difference would teleport the body on the next step.
    body->link_.value.synced = objectPose(t);
  }
}

void PhysicsWorld::step(float fixedDeltaTime) {
  buildFreshColliders();
  for (Rigidbody* body : bodies_) syncBody(*body);
  for (ShapeCollider* collider : colliders_) resync(*collider, false);
  for (WheelCollider* wheel : wheels_) {
    resync(*wheel, false);
    auto& link = wheel->link_.value;
    if (!link.wheel && !link.warned) engine_.log().warning("WheelCollider on " + wheel->name() + " has no rigid body above it");
    // Remembers the state, so the warning comes once and again only after the wheel had a body and
    // lost it.
    link.warned = !link.wheel;
  }
  world_.step(fixedDeltaTime);
  // Poses are written before any contact call, so behaviours find the objects where the step left
  // them.
  writeBack();
  contacts_.collect(world_);
  contacts_.deliver();
}

}  // namespace physics
