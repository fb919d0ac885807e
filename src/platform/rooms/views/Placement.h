#pragma once
// The room client keeps placements free of any math library; scene objects use glm.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/rooms/protocol/Geometry.h"

namespace rooms::views {

inline glm::vec3 toGlm(const Vector3& v) { return {v.x, v.y, v.z}; }
inline glm::quat toGlm(const Rotation& r) { return glm::quat(r.w, r.x, r.y, r.z); }
inline Vector3 toRooms(const glm::vec3& v) { return {v.x, v.y, v.z}; }
inline Rotation toRooms(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }

}  // namespace rooms::views
