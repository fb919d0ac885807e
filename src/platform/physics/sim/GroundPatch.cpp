/*
 * Answers several nearby wheel rays per step from one broadphase gathering. The gather step
 * refreshes the list of other objects on each call, but rebuilds the world-space triangles of
 * static meshes only when the requested box leaves the padded one or the static change count
 * differs. The cast step then takes the best hit among the other objects as the distance to beat
 * and looks for a nearer triangle. A cast is only as good as the last gathering, so gather has to
 * run first, with a box that contains the ray.
 */
#include "platform/physics/sim/GroundPatch.h"

#include <glm/geometric.hpp>

#include "platform/physics/sim/BulletMath.h"
#include "platform/physics/sim/RayCallback.h"
#include "platform/physics/sim/WorldImpl.h"

namespace physics::sim {
namespace {

// Copies the corners out in world space, three per triangle, so casts need no transform. Both
// members are references, so the collector must not outlive what it was given.
struct Collector : btTriangleCallback {
  Collector(const btTransform& place, std::vector<btVector3>& corners) : transform(place), out(corners) {}
  void processTriangle(btVector3* triangle, int /*part*/, int /*index*/) override {
    for (int i = 0; i < 3; ++i) out.push_back(transform * triangle[i]);
  }
  const btTransform& transform;
  std::vector<btVector3>& out;
};

// How far around the wheels the kept triangles reach: a few steps of driving.
constexpr float kPad = 1.5f;

// Two-sided ray against a triangle: the hit's fraction of the segment, or nothing.
std::optional<float> hitFraction(const btVector3& from, const btVector3& span, const btVector3& a, const btVector3& b,
                                 const btVector3& c) {
  // Solves for the hit point as a + u * e1 + v * e2 and from + t * span together. As span is the
  // whole segment and not a unit vector, t is already the fraction: a hit 0.5 along a segment of
  // length 2 gives 0.25.
  const btVector3 e1 = b - a;
  const btVector3 e2 = c - a;
  const btVector3 p = span.cross(e2);
  const float det = e1.dot(p);
  // A determinant near zero means a ray parallel to the face or a triangle without area; dividing
  // by it would give meaningless weights. Either sign passes, which makes the test two-sided.
  if (std::abs(det) < 1e-12f) return std::nullopt;
  const float inv = 1.0f / det;
  const btVector3 s = from - a;
  const float u = s.dot(p) * inv;
  if (u < 0.0f || u > 1.0f) return std::nullopt;
  const btVector3 q = s.cross(e1);
  const float v = span.dot(q) * inv;
  if (v < 0.0f || u + v > 1.0f) return std::nullopt;
  const float t = e2.dot(q) * inv;
  if (t < 0.0f || t > 1.0f) return std::nullopt;
  return t;
}

// Meshes of kinematic bodies are left out because they can move without raising the static change
// count, which would leave kept triangles in the wrong place.
bool isStaticMesh(const btCollisionObject& object) {
  return object.getCollisionShape()->getShapeType() == TRIANGLE_MESH_SHAPE_PROXYTYPE && object.isStaticObject();
}

}  // namespace

void GroundPatch::gather(btBroadphaseInterface& broadphase, const btVector3& low, const btVector3& high,
                         const RayQuery& filter, std::uint64_t staticChanges) {
  others_.clear();
  RayCallback::gather(broadphase, low, high, filter, found_);
  for (btCollisionObject* object : found_) {
    if (!isStaticMesh(*object)) others_.push_back(object);
  }
  // The initial kept box has its high corner below its low one, so no valid box fits inside it and
  // the first call gathers. Later, wheels spanning 0 to 2 on an axis keep -1.5 to 3.5: a move to 1
  // to 3 reuses the triangles, a move to 2 to 4 gathers again.
  const bool inside = keptLow_.x() <= low.x() && keptLow_.y() <= low.y() && keptLow_.z() <= low.z() &&
                      high.x() <= keptHigh_.x() && high.y() <= keptHigh_.y() && high.z() <= keptHigh_.z();
  if (inside && staticChanges == keptChanges_) return;
  const btVector3 pad(kPad, kPad, kPad);
  keptLow_ = low - pad;
  keptHigh_ = high + pad;
  keptChanges_ = staticChanges;
  triangles_.clear();
  // This overwrites the list found above, which is fine only because the other objects were
  // already copied out of it.
  RayCallback::gather(broadphase, keptLow_, keptHigh_, filter, found_);
  for (btCollisionObject* object : found_) {
    if (isStaticMesh(*object)) addMesh(*object, keptLow_, keptHigh_);
  }
}

void GroundPatch::addMesh(const btCollisionObject& object, const btVector3& low, const btVector3& high) {
  // The box in the mesh's own space: the bounds of its eight corners.
  const btTransform& place = object.getWorldTransform();
  const btTransform toLocal = place.inverse();
  btVector3 localLow(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
  btVector3 localHigh = -localLow;
  for (int i = 0; i < 8; ++i) {
    // The bits of i pick the corner: i = 5 takes high x, low y and high z.
    const btVector3 corner(i & 1 ? high.x() : low.x(), i & 2 ? high.y() : low.y(), i & 4 ? high.z() : low.z());
    const btVector3 local = toLocal * corner;
    localLow.setMin(local);
    localHigh.setMax(local);
  }
  corners_.clear();
  Collector collector(place, corners_);
  static_cast<const btConcaveShape*>(object.getCollisionShape())->processAllTriangles(&collector, localLow, localHigh);
  // Written as i + 2 < size so that an empty list ends the loop at once instead of wrapping below
  // zero.
  for (std::size_t i = 0; i + 2 < corners_.size(); i += 3) {
    btVector3 lowest = corners_[i], highest = corners_[i];
    for (std::size_t k = i + 1; k < i + 3; ++k) {
      lowest.setMin(corners_[k]);
      highest.setMax(corners_[k]);
    }
    triangles_.push_back({corners_[i], corners_[i + 1], corners_[i + 2], lowest, highest, &object});
  }
}

std::optional<RayHit> GroundPatch::cast(const RayQuery& query) const {
  std::optional<RayHit> best = RayCallback::castAmong(others_, query);
  const float length = query.maxDistance;
  const btVector3 from = toBt(query.origin);
  const btVector3 span = toBt(glm::normalize(query.direction) * length);
  // Kept as a fraction of the ray to compare directly with triangle hits: a hit at distance 1 on a
  // ray of length 4 starts the search at 0.25. On a tie the earlier hit stays.
  float nearest = best ? best->distance / length : 1.0f;
  btVector3 rayLow = from, rayHigh = from;
  rayLow.setMin(from + span);
  rayHigh.setMax(from + span);
  const Triangle* hit = nullptr;
  for (const Triangle& triangle : triangles_) {
    if (!TestAabbAgainstAabb2(rayLow, rayHigh, triangle.low, triangle.high)) continue;
    const std::optional<float> t = hitFraction(from, span, triangle.a, triangle.b, triangle.c);
    if (!t || *t >= nearest) continue;
    const Shape* shape = static_cast<const Shape*>(triangle.object->getUserPointer());
    // The layer is read now and checked against this query's mask, so one set of triangles can
    // serve rays with different masks.
    if (!((query.mask >> shape->layer()) & 1u)) continue;
    nearest = *t;
    hit = &triangle;
  }
  if (!hit) return best;
  // The face's normal, turned to face where the ray came from.
  btVector3 normal = (hit->b - hit->a).cross(hit->c - hit->a).normalized();
  if (normal.dot(span) > 0.0f) normal = -normal;
  return RayHit{static_cast<Shape*>(hit->object->getUserPointer()), toGlm(from + span * nearest), toGlm(normal),
                nearest * length};
}

}  // namespace physics::sim
