#include "platform/physics/sim/RayCallback.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "platform/physics/sim/WorldImpl.h"

namespace physics::sim {

RayCallback::RayCallback(const RayQuery& query, const btVector3& from, const btVector3& to)
    : ClosestRayResultCallback(from, to), query_(query) {
  m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
}

bool RayCallback::accepts(const Shape& shape) const {
  if (query_.ignoreBody && shape.body() == query_.ignoreBody) return false;
  if (shape.isTrigger() && !query_.hitTriggers) return false;
  return (query_.mask >> shape.layer()) & 1u;
}

bool RayCallback::needsCollision(btBroadphaseProxy* proxy) const {
  const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
  const Endpoint end = endpointOf(*object);
  if (!end.solid && !end.trigger) return false;
  if (query_.ignoreBody && end.body == query_.ignoreBody) return false;
  // Shapes inside a compound are judged one by one as they are hit.
  return end.shape == nullptr || accepts(*end.shape);
}

btScalar RayCallback::addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) {
  const auto* info = result.m_localShapeInfo;
  Shape* shape = shapeOf(*result.m_collisionObject, info ? info->m_shapePart : -1, info ? info->m_triangleIndex : -1);
  if (!shape || !accepts(*shape) || result.m_hitFraction > m_closestHitFraction) return m_closestHitFraction;
  hitShape_ = shape;
  return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
}

}  // namespace physics::sim
