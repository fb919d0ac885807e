/*
 * Copies component by component because the libraries lay out quaternions and matrices
 * differently, and chains rigid poses.
 */
#pragma once
// Conversions between glm values and Bullet's. Only simulation sources include this.

#include <LinearMath/btTransform.h>
#include <glm/mat3x3.hpp>

#include "platform/physics/sim/Types.h"

namespace physics::sim {

inline btVector3 toBt(const glm::vec3& v) { return {v.x, v.y, v.z}; }
inline glm::vec3 toGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion toBt(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
// The glm constructor takes w first, while Bullet's takes it last.
inline glm::quat toGlm(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
inline glm::mat3 toGlm(const btMatrix3x3& m) {
  glm::mat3 out;
  for (int row = 0; row < 3; ++row) {
    // Indexing is column first in glm and row first in Bullet.
    for (int col = 0; col < 3; ++col) out[col][row] = m[row][col];
  }
  return out;
}
inline btTransform toBt(const Pose& p) { return btTransform(toBt(p.rotation), toBt(p.position)); }
inline Pose toPose(const btTransform& t) { return {toGlm(t.getOrigin()), toGlm(t.getRotation())}; }

// Applies `local` inside `parent`; order matters, and poses carry no scale.
inline Pose compose(const Pose& parent, const Pose& local) {
  return {parent.position + parent.rotation * local.position, parent.rotation * local.rotation};
}

}  // namespace physics::sim
