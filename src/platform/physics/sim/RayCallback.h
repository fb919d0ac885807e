#pragma once
// Closest-hit ray test that filters by shape (layer, trigger, ignored body), including the
// solid shapes inside a body's compound.

#include <optional>
#include <vector>

#include <btBulletCollisionCommon.h>

#include "platform/physics/sim/World.h"

namespace physics::sim {

class RayCallback : public btCollisionWorld::ClosestRayResultCallback {
 public:
  static std::optional<RayHit> cast(btBroadphaseInterface& broadphase, const RayQuery& query);
  // The same ray against these objects only (found once for several rays nearby).
  static std::optional<RayHit> castAmong(const std::vector<btCollisionObject*>& candidates, const RayQuery& query);
  // Objects whose bounds touch the box and that a ray of `query` could hit.
  static void gather(btBroadphaseInterface& broadphase, const btVector3& low, const btVector3& high,
                     const RayQuery& query, std::vector<btCollisionObject*>& out);

  RayCallback(const RayQuery& query, const btVector3& from, const btVector3& to);

  bool needsCollision(btBroadphaseProxy* proxy) const override;
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override;

  Shape* hitShape() const { return hitShape_; }

 private:
  bool accepts(const Shape& shape) const;
  std::optional<RayHit> result(float length) const;

  const RayQuery& query_;
  Shape* hitShape_ = nullptr;
};

}  // namespace physics::sim
