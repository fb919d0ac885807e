#pragma once
// Placement of a scene object relative to an ancestor, from local values only, so that it stays
// bit-for-bit the same while nothing in between moves.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {
class Transform;
}

namespace physics {

struct ChainPose {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 scale{1.0f};
  // A point given in the object's own space.
  glm::vec3 point(glm::vec3 local) const { return position + rotation * (scale * local); }
};

// `object` relative to `ancestor`'s unscaled frame (its world scale applied); `ancestor` null
// gives the world placement.
ChainPose poseRelativeTo(const engine::Transform& object, const engine::Transform* ancestor);

}  // namespace physics
