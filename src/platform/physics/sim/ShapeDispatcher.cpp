/*
 * Splits broadphase pairs by whether a trigger takes part. Pairs without one follow Bullet's usual
 * path to contact manifolds, while the others are broken down into single shapes and tested for
 * plain overlap. Overlapping shapes are appended to a list that this code doesn't empty during a
 * pass, so it has to be cleared before the next one.
 */
#include "platform/physics/sim/ShapeDispatcher.h"

#include "platform/physics/sim/Overlap.h"
#include "platform/physics/sim/WorldImpl.h"

namespace physics::sim {
namespace {

// Calls fn(shape, world placement, Shape*) for the shape of a trigger or static object, or for
// each solid shape of a body.
template <class Fn>
void forEachPart(const btCollisionObject& object, Fn&& fn) {
  if (object.getUserIndex() == kShapeObject) {
    fn(*object.getCollisionShape(), object.getWorldTransform(), static_cast<Shape*>(object.getUserPointer()));
    return;
  }
  const auto* body = static_cast<const Body*>(object.getUserPointer());
  if (!body->hasSolidShapes()) return;
  // The body's collision shape may also be a single shape without a compound, which then stands
  // for solid shape 0.
  if (!object.getCollisionShape()->isCompound()) {
    fn(*object.getCollisionShape(), object.getWorldTransform(), body->solidShapeAt(0, false));
    return;
  }
  const auto* compound = static_cast<const btCompoundShape*>(object.getCollisionShape());
  for (int i = 0; i < compound->getNumChildShapes(); ++i) {
    // The child index doubles as the index into the body's solid shapes, so both lists must keep
    // the same order.
    fn(*compound->getChildShape(i), object.getWorldTransform() * compound->getChildTransform(i),
       body->solidShapeAt(i, false));
  }
}

}  // namespace

ShapeDispatcher::ShapeDispatcher(btCollisionConfiguration* configuration) : btCollisionDispatcher(configuration) {
  // Bullet takes a plain function pointer, so the callback is static and gets its dispatcher back
  // as an argument.
  setNearCallback(&ShapeDispatcher::nearCallback);
}

void ShapeDispatcher::nearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                                   const btDispatcherInfo& info) {
  const auto& a = *static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
  const auto& b = *static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
  if (!endpointOf(a).trigger && !endpointOf(b).trigger) {
    defaultNearCallback(pair, dispatcher, info);
    return;
  }
  // Bullet's default callback makes this check itself, so the trigger path has to ask for it. The
  // cast holds because only this class's constructor installs the callback.
  if (dispatcher.needsCollision(&a, &b)) static_cast<ShapeDispatcher&>(dispatcher).testTrigger(a, b);
}

// Adds one entry per overlapping pair of parts: a trigger touching two of a body's three solid
// shapes adds two.
void ShapeDispatcher::testTrigger(const btCollisionObject& a, const btCollisionObject& b) {
  forEachPart(a, [&](const btCollisionShape& shapeA, const btTransform& placeA, Shape* partA) {
    btVector3 lowA, highA;
    shapeA.getAabb(placeA, lowA, highA);
    forEachPart(b, [&](const btCollisionShape& shapeB, const btTransform& placeB, Shape* partB) {
      btVector3 lowB, highB;
      shapeB.getAabb(placeB, lowB, highB);
      // Comparing bounds first spares the exact test for parts that are far apart.
      if (!TestAabbAgainstAabb2(lowA, highA, lowB, highB)) return;
      if (shapesOverlap(shapeA, placeA, shapeB, placeB)) overlaps_.emplace_back(partA, partB);
    });
  });
}

}  // namespace physics::sim
