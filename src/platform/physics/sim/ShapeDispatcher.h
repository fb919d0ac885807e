#pragma once
// Bullet's dispatcher with triggers handled apart: a pair with a trigger in it gets an exact
// overlap test per shape instead of contact manifolds, and the overlapping shapes are listed.

#include <utility>
#include <vector>

#include <btBulletCollisionCommon.h>

namespace physics::sim {

class Shape;

class ShapeDispatcher : public btCollisionDispatcher {
 public:
  explicit ShapeDispatcher(btCollisionConfiguration* configuration);

  // The trigger pairs found overlapping in the last collision pass.
  const std::vector<std::pair<Shape*, Shape*>>& triggerOverlaps() const { return overlaps_; }
  void clearTriggerOverlaps() { overlaps_.clear(); }

 private:
  static void nearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info);
  void testTrigger(const btCollisionObject& a, const btCollisionObject& b);

  std::vector<std::pair<Shape*, Shape*>> overlaps_;
};

}  // namespace physics::sim
