#pragma once
// Closest-hit ray test that filters by shape (layer, trigger, ignored body), including the
// solid shapes inside a body's compound.

#include <btBulletCollisionCommon.h>

#include "platform/physics/sim/World.h"

namespace physics::sim {

class RayCallback : public btCollisionWorld::ClosestRayResultCallback {
 public:
  RayCallback(const RayQuery& query, const btVector3& from, const btVector3& to);

  bool needsCollision(btBroadphaseProxy* proxy) const override;
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override;

  Shape* hitShape() const { return hitShape_; }

 private:
  bool accepts(const Shape& shape) const;

  const RayQuery& query_;
  Shape* hitShape_ = nullptr;
};

}  // namespace physics::sim
