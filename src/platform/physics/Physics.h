#pragma once
// Queries and settings of the current engine's physics world, for game code.

#include <limits>
#include <optional>

#include <glm/vec3.hpp>

#include "platform/physics/PhysicsTypes.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace physics {

class Rigidbody;

struct RaycastHit {
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  float distance = 0.0f;
  engine::Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;  // the collider's body, null for a static collider
  engine::Transform* transform = nullptr;  // the collider's object
};

enum class QueryTriggers { Ignore, Collide };

class Physics {
 public:
  // The nearest collider along the ray within maxDistance whose object's layer is in the mask.
  // Rays that start inside a shape do not hit it. No world: no hit.
  static std::optional<RaycastHit> raycast(glm::vec3 origin, glm::vec3 direction,
                                           float maxDistance = std::numeric_limits<float>::infinity(),
                                           LayerMask layerMask = kAllLayers,
                                           QueryTriggers triggers = QueryTriggers::Collide);

  static glm::vec3 gravity();
  static void setGravity(glm::vec3 gravity);

  // Which layers collide with each other (all pairs do until told otherwise).
  static void ignoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static bool getIgnoreLayerCollision(int layerA, int layerB);
};

}  // namespace physics
