/*
 * Keeps the bodies and static shapes, decides which pairs Bullet may test, and advances everything
 * in step. Each collision object's user index and pointer lead back to the Body or Shape behind
 * it, which is how the pair filter finds layers and a hit finds its shape. A layer change only
 * raises a flag that the next step acts on, and destroying a body or static shape first drops what
 * contacts and wheels remember of it.
 */
#include "platform/physics/sim/World.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/physics/sim/BulletMath.h"
#include "platform/physics/sim/RayCallback.h"
#include "platform/physics/sim/WheelSolver.h"
#include "platform/physics/sim/WorldImpl.h"

namespace physics::sim {
namespace {

constexpr glm::vec3 kDefaultGravity{0.0f, -9.81f, 0.0f};

}  // namespace

Endpoint endpointOf(const btCollisionObject& object) {
  if (object.getUserIndex() == kBodyObject) {
    const auto* body = static_cast<const Body*>(object.getUserPointer());
    return {body, nullptr, false, body->hasSolidShapes(), body->layer()};
  }
  const auto* shape = static_cast<const Shape*>(object.getUserPointer());
  return {shape->body(), shape, shape->isTrigger(), true, shape->layer()};
}

Shape* shapeOf(const btCollisionObject& object, int part, int index) {
  if (object.getUserIndex() == kShapeObject) return static_cast<Shape*>(object.getUserPointer());
  return static_cast<const Body*>(object.getUserPointer())->solidShapeAt(index, part != -1);
}

// Writes both rows to keep the matrix symmetric; when a equals b, both lines change the same bit.
void LayerMatrix::set(int a, int b, bool collide) {
  const LayerMask bitA = 1u << bit(a), bitB = 1u << bit(b);
  masks_[bit(a)] = collide ? masks_[bit(a)] | bitB : masks_[bit(a)] & ~bitB;
  masks_[bit(b)] = collide ? masks_[bit(b)] | bitA : masks_[bit(b)] & ~bitA;
}

// Pairs worth testing: never two parts of one body, never two static shapes, solids only when
// something in the pair is dynamic, triggers whenever a body is in the pair.
bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
  const Endpoint ea = endpointOf(*static_cast<const btCollisionObject*>(a->m_clientObject));
  const Endpoint eb = endpointOf(*static_cast<const btCollisionObject*>(b->m_clientObject));
  if (!ea.solid || !eb.solid) return false;
  if (ea.body == eb.body) return false;  // also rejects two static shapes
  if (!layers_.collide(ea.layer, eb.layer)) return false;
  // A trigger pair passes before the dynamic check, so a kinematic body is still tested against a
  // static trigger, while a kinematic body and a solid static shape are rejected below.
  if (ea.trigger || eb.trigger) return true;
  const bool dynamicA = ea.body && !ea.body->isKinematic();
  const bool dynamicB = eb.body && !eb.body->isKinematic();
  return dynamicA || dynamicB;
}

WorldImpl::WorldImpl() {
  broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
  dynamics.setGravity(toBt(kDefaultGravity));
  // Static shapes sleep and are re-bounded only when moved, so a large track costs nothing per step.
  dynamics.setForceUpdateAllAabbs(false);
}

WorldImpl::~WorldImpl() {
  // This runs before any member is destroyed, so bodies and shapes go while the dynamics world
  // still exists.
  bodies.clear();
  staticShapes.clear();
}

void WorldImpl::addObject(btCollisionObject& object, bool isStatic) {
  dynamics.addCollisionObject(&object, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
  // With forced bounds updates off, Bullet re-bounds only active objects, so sleeping skips static
  // shapes and everything else must never fall asleep.
  if (isStatic) {
    object.forceActivationState(ISLAND_SLEEPING);
  } else {
    object.forceActivationState(DISABLE_DEACTIVATION);
  }
}

void WorldImpl::removeObject(btCollisionObject& object) { dynamics.removeCollisionObject(&object); }

void WorldImpl::refreshFiltering(btCollisionObject& object) {
  // Refreshing recreates the broadphase proxy, which makes its pairs pass the filter again;
  // without a handle there is no proxy to refresh.
  if (object.getBroadphaseHandle()) dynamics.refreshBroadphaseProxy(&object);
}

void WorldImpl::forgetShape(const Shape& shape) {
  contacts.forget(shape);
  for (const auto& body : bodies) {
    for (const auto& wheel : body->wheels()) WheelSolver::forgetGround(*wheel, shape);
  }
}

World::World() : impl_(std::make_unique<WorldImpl>()) {}
World::~World() = default;

glm::vec3 World::gravity() const { return toGlm(impl_->dynamics.getGravity()); }

void World::setGravity(const glm::vec3& gravity) {
  impl_->dynamics.setGravity(toBt(gravity));
  for (const auto& body : impl_->bodies) body->updateMassProperties();
}

bool World::layersCollide(int a, int b) const { return impl_->layers.collide(a, b); }

void World::setLayersCollide(int a, int b, bool collide) {
  if (impl_->layers.collide(a, b) == collide) return;
  impl_->layers.set(a, b, collide);
  impl_->filteringChanged = true;
}

Body& World::createBody(const BodyDesc& desc) {
  impl_->bodies.push_back(std::unique_ptr<Body>(new Body(*this, desc)));
  return *impl_->bodies.back();
}

void World::destroyBody(Body& body) {
  auto& bodies = impl_->bodies;
  const auto it = std::find_if(bodies.begin(), bodies.end(), [&](const auto& b) { return b.get() == &body; });
  if (it == bodies.end()) return;
  for (const auto& shape : body.shapes()) impl_->forgetShape(*shape);
  bodies.erase(it);
}

const std::vector<std::unique_ptr<Body>>& World::bodies() const { return impl_->bodies; }

Shape& World::createStaticShape(const ShapeDesc& desc) {
  // Wheel updates pass this count to the ground patch, so it has to move whenever the set of
  // static shapes does.
  ++impl_->staticChanges;
  impl_->staticShapes.push_back(std::unique_ptr<Shape>(new Shape(*this, nullptr, desc, impl_->nextShapeId++)));
  return *impl_->staticShapes.back();
}

void World::destroyStaticShape(Shape& shape) {
  auto& shapes = impl_->staticShapes;
  const auto it = std::find_if(shapes.begin(), shapes.end(), [&](const auto& s) { return s.get() == &shape; });
  if (it == shapes.end()) return;
  impl_->forgetShape(shape);
  ++impl_->staticChanges;
  shapes.erase(it);
}

void World::step(float dt) {
  // Written this way round to reject NaN as well as zero and negative steps.
  if (!(dt > 0.0f)) return;
  auto& impl = *impl_;
  if (impl.filteringChanged) {
    impl.filteringChanged = false;
    auto& objects = impl.dynamics.getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) impl.refreshFiltering(*objects[i]);
  }
  // Every body begins the step before any wheel runs, because a wheel may read the velocity of
  // another body it stands on and push it.
  for (const auto& body : impl.bodies) body->beginStep(dt);
  for (const auto& body : impl.bodies) {
    // A wheel update divides by the wheel count and reads the first tyre, so a body without wheels
    // must not reach it.
    if (!body->isKinematic() && !body->wheels().empty()) impl.wheels.update(*body, *this, dt);
  }
  impl.dispatcher.clearTriggerOverlaps();
  // Zero substeps makes Bullet take one step of exactly dt instead of splitting or interpolating
  // time.
  impl.dynamics.stepSimulation(dt, 0, dt);
  impl.contacts.collect(impl.dispatcher, impl.dispatcher.triggerOverlaps());
  // Queries between steps see the bodies where they ended up.
  for (const auto& body : impl.bodies) body->syncTriggers();
  // Bounds are brought up to the final poses last, since raycast goes through the broadphase.
  impl.dynamics.updateAabbs();
}

const std::vector<ContactEvent>& World::events() const { return impl_->contacts.events(); }
const std::vector<ContactPoint>& World::eventPoints() const { return impl_->contacts.points(); }

std::optional<RayHit> World::raycast(const RayQuery& query) const { return RayCallback::cast(impl_->broadphase, query); }

}  // namespace physics::sim
