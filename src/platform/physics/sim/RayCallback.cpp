/*
 * Casts a ray and keeps the closest hit on a shape that the query accepts. Filtering happens
 * twice: whole objects are dropped before the exact test, and each reported hit is then judged by
 * the shape it belongs to, since a body's compound can mix layers. The ray may go through the
 * broadphase or over a list of objects gathered earlier, and both ways share the same callback and
 * result conversion. The callback refers to the query without copying it, so the query must
 * outlive it.
 */
#include "platform/physics/sim/RayCallback.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "platform/physics/sim/WorldImpl.h"

#include <glm/geometric.hpp>

#include "platform/physics/sim/BulletMath.h"
#include "platform/physics/sim/ShapeRay.h"

namespace physics::sim {
namespace {

constexpr float kMaxRayDistance = 10000.0f;

// The ray's end points, or nothing for a ray without direction or length.
struct Segment {
  btVector3 from;
  btVector3 to;
  float length;
};

std::optional<Segment> segmentOf(const RayQuery& query) {
  const float norm = glm::length(query.direction);
  // Written as negated comparisons so that NaN is rejected along with zero and negative values.
  if (!(norm > 1e-6f) || !(query.maxDistance > 0.0f)) return std::nullopt;
  const float length = std::min(query.maxDistance, kMaxRayDistance);
  // The direction may have any length: (0, 0, -2) with a distance of 5 ends 5 below the origin,
  // not 10.
  return Segment{toBt(query.origin), toBt(query.origin + query.direction / norm * length), length};
}

// Each object whose bounds the ray crosses is tested as the broadphase finds it.
struct ObjectRays : btBroadphaseRayCallback {
  ObjectRays(const btVector3& start, const btVector3& end, RayCallback& ray) : from(start), to(end), callback(ray) {
    const btVector3 direction = (to - from).normalized();
    // A large number stands in for one divided by zero, because an infinity times zero in the
    // bounds test would give NaN.
    for (int i = 0; i < 3; ++i) m_rayDirectionInverse[i] = direction[i] == 0.0f ? BT_LARGE_FLOAT : 1.0f / direction[i];
    m_signs[0] = m_rayDirectionInverse[0] < 0.0f;
    m_signs[1] = m_rayDirectionInverse[1] < 0.0f;
    m_signs[2] = m_rayDirectionInverse[2] < 0.0f;
    // The direction is a unit vector, so this is the full segment length, the limit up to which
    // the broadphase tests bounds.
    m_lambda_max = direction.dot(to - from);
  }
  bool process(const btBroadphaseProxy* proxy) override {
    // Nothing can be closer than a hit at the very start, so further objects are skipped without
    // an exact test.
    if (callback.m_closestHitFraction == 0.0f) return false;
    auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (callback.needsCollision(object->getBroadphaseHandle())) rayTestObject(*object, from, to, callback);
    return true;
  }
  btVector3 from, to;
  RayCallback& callback;
};

struct Gatherer : btBroadphaseAabbCallback {
  Gatherer(const RayCallback& ray, std::vector<btCollisionObject*>& found) : filter(ray), out(found) {}
  bool process(const btBroadphaseProxy* proxy) override {
    // The const is cast away only to match Bullet's signature; the filter just reads the proxy.
    if (filter.needsCollision(const_cast<btBroadphaseProxy*>(proxy))) {
      out.push_back(static_cast<btCollisionObject*>(proxy->m_clientObject));
    }
    return true;
  }
  const RayCallback& filter;
  std::vector<btCollisionObject*>& out;
};

}  // namespace

std::optional<RayHit> RayCallback::cast(btBroadphaseInterface& broadphase, const RayQuery& query) {
  const std::optional<Segment> segment = segmentOf(query);
  if (!segment) return std::nullopt;
  RayCallback callback(query, segment->from, segment->to);
  ObjectRays rays(segment->from, segment->to, callback);
  broadphase.rayTest(segment->from, segment->to, rays);
  return callback.result(segment->length);
}

std::optional<RayHit> RayCallback::castAmong(const std::vector<btCollisionObject*>& candidates, const RayQuery& query) {
  const std::optional<Segment> segment = segmentOf(query);
  if (!segment) return std::nullopt;
  RayCallback callback(query, segment->from, segment->to);
  for (btCollisionObject* object : candidates) {
    // Candidates may have been gathered with a different query, so each one is filtered again for
    // this ray.
    if (callback.needsCollision(object->getBroadphaseHandle())) rayTestObject(*object, segment->from, segment->to, callback);
  }
  return callback.result(segment->length);
}

void RayCallback::gather(btBroadphaseInterface& broadphase, const btVector3& low, const btVector3& high,
                         const RayQuery& query, std::vector<btCollisionObject*>& out) {
  out.clear();
  // Only the object filter is used here, so the box corners merely fill the ray's end points.
  const RayCallback filter(query, low, high);
  Gatherer gatherer(filter, out);
  broadphase.aabbTest(low, high, gatherer);
}

std::optional<RayHit> RayCallback::result(float length) const {
  if (!hasHit() || !hitShape_) return std::nullopt;
  RayHit hit;
  hit.shape = hitShape_;
  hit.point = toGlm(m_hitPointWorld);
  hit.normal = glm::normalize(toGlm(m_hitNormalWorld));
  // The length must be the one the segment was built with, after the cap: a fraction of 0.25 on a
  // length of 8 is a distance of 2.
  hit.distance = m_closestHitFraction * length;
  return hit;
}

RayCallback::RayCallback(const RayQuery& query, const btVector3& from, const btVector3& to)
    : ClosestRayResultCallback(from, to), query_(query) {
  m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
}

bool RayCallback::accepts(const Shape& shape) const {
  if (query_.ignoreBody && shape.body() == query_.ignoreBody) return false;
  if (shape.isTrigger() && !query_.hitTriggers) return false;
  // Layer n is bit n of the mask: a mask of 8 accepts layer 3 and refuses layer 2.
  return (query_.mask >> shape.layer()) & 1u;
}

// Replaces Bullet's group and mask check entirely, so the query alone decides which objects are
// tested.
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
  // A refused hit returns the closest fraction unchanged. If it shortened the ray, an ignored
  // shape in front would hide an accepted one behind it.
  if (!shape || !accepts(*shape) || result.m_hitFraction > m_closestHitFraction) return m_closestHitFraction;
  // Set together with the base class's hit data, so shape, point and normal describe the same hit.
  hitShape_ = shape;
  return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
}

}  // namespace physics::sim
