/*
 * Finds where a segment first enters a collision object and reports it to a Bullet ray callback.
 * rayTestObject tries the closed-form tests on the object's shape, or on each child of its
 * compound, and falls back to Bullet when a shape is neither box nor sphere. The tests yield a
 * fraction along the segment, and the callback's closest fraction decides whether a hit is still
 * worth reporting.
 */
#include "platform/physics/sim/ShapeRay.h"

#include <cmath>

namespace physics::sim {
namespace {

// Exact test for a box or sphere at `place`; false when the shape is of another kind.
bool rayTestSimple(const btCollisionObject& object, const btCollisionShape& shape, const btTransform& place, int child,
                   const btVector3& from, const btVector3& to, btCollisionWorld::RayResultCallback& callback) {
  const int type = shape.getShapeType();
  if (type != BOX_SHAPE_PROXYTYPE && type != SPHERE_SHAPE_PROXYTYPE) return false;
  // A rigid transform keeps proportions along the segment, so the local fraction holds in world
  // space and only the normal has to be rotated back.
  const btTransform toLocal = place.inverse();
  const btVector3 localFrom = toLocal * from;
  const btVector3 localTo = toLocal * to;
  float fraction = 0.0f;
  btVector3 normal;
  const bool hit = type == BOX_SHAPE_PROXYTYPE
                       ? rayBoxEntry(static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin(), localFrom,
                                     localTo, fraction, normal)
                       : raySphereEntry(static_cast<const btSphereShape&>(shape).getRadius(), localFrom, localTo,
                                        fraction, normal);
  if (hit && fraction < callback.m_closestHitFraction) {
    btCollisionWorld::LocalShapeInfo info{-1, child};
    btCollisionWorld::LocalRayResult result(&object, child >= 0 ? &info : nullptr, place.getBasis() * normal, fraction);
    callback.addSingleResult(result, true);
  }
  // True means the shape was of a kind solved here, even on a miss.
  return true;
}

}  // namespace

// Clips the segment against the three slabs and keeps the latest entry. With half extents of 1,
// going from x = -3 to x = 1 along the x axis gives near 0.5 and far 1, so the fraction is 0.5 and
// the normal is -x.
bool rayBoxEntry(const btVector3& half, const btVector3& from, const btVector3& to, float& fraction, btVector3& normal) {
  const btVector3 span = to - from;
  float enter = -1.0f;
  float leave = 1.0f;
  int axis = -1;
  float side = 0.0f;
  for (int i = 0; i < 3; ++i) {
    if (std::abs(span[i]) < 1e-12f) {
      if (std::abs(from[i]) > half[i]) return false;  // parallel and outside this slab
      continue;
    }
    float near = (-half[i] - from[i]) / span[i];
    float far = (half[i] - from[i]) / span[i];
    float facing = -1.0f;
    if (near > far) {
      std::swap(near, far);
      facing = 1.0f;
    }
    if (near > enter) {
      enter = near;
      axis = i;
      side = facing;
    }
    leave = std::min(leave, far);
    if (enter > leave) return false;
  }
  // A negative entry means the start is already past the entry faces, either inside the box or
  // beyond it.
  if (axis < 0 || enter < 0.0f || enter > 1.0f) return false;
  fraction = enter;
  normal = btVector3(0, 0, 0);
  normal[axis] = side;
  return true;
}

bool raySphereEntry(float radius, const btVector3& from, const btVector3& to, float& fraction, btVector3& normal) {
  const btVector3 span = to - from;
  const float a = span.length2();
  const float b = from.dot(span);
  const float c = from.length2() - radius * radius;
  if (c < 0.0f || a < 1e-24f) return false;  // starts inside, or no length
  const float disc = b * b - a * c;
  if (disc < 0.0f) return false;
  // The smaller root is the entry: radius 1 from x = -3 to x = 1 gives a = 16, b = -12, c = 8,
  // disc = 16 and t = 0.5.
  const float t = (-b - std::sqrt(disc)) / a;
  if (t < 0.0f || t > 1.0f) return false;
  fraction = t;
  normal = (from + span * t).normalized();
  return true;
}

void rayTestObject(const btCollisionObject& object, const btVector3& from, const btVector3& to,
                   btCollisionWorld::RayResultCallback& callback) {
  const btCollisionShape& shape = *object.getCollisionShape();
  const btTransform& place = object.getWorldTransform();
  if (shape.getShapeType() == COMPOUND_SHAPE_PROXYTYPE) {
    const auto& compound = static_cast<const btCompoundShape&>(shape);
    bool allSimple = true;
    for (int i = 0; i < compound.getNumChildShapes(); ++i) {
      // The test stands left of && so that it runs for every child, even after one was not simple.
      allSimple = rayTestSimple(object, *compound.getChildShape(i), place * compound.getChildTransform(i), i, from, to,
                                callback) &&
                  allSimple;
    }
    if (allSimple) return;
  } else if (rayTestSimple(object, shape, place, -1, from, to, callback)) {
    return;
  }
  // Bullet tests the whole object again; the simple children it finds again change nothing.
  btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                  btTransform(btQuaternion::getIdentity(), to), const_cast<btCollisionObject*>(&object),
                                  &shape, place, callback);
}

}  // namespace physics::sim
