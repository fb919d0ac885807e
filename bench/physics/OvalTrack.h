#pragma once
// A closed oval for the physics benchmark: two straights joined by half circles, a road of
// triangles with a wall along each edge, and the centre line for drivers to follow.

#include <memory>

#include <glm/vec3.hpp>

#include "platform/physics/PhysicsTypes.h"

namespace bench {

struct OvalTrack {
  float straight = 200.0f;  // length of each straight, m
  float radius = 60.0f;     // of the centre line in the bends, m
  float halfWidth = 8.0f;
  int segments = 64;        // per bend

  float length() const;
  // Point of the centre line at distance s from the start (wraps around).
  glm::vec3 centreAt(float s) const;
  // Distance along the centre line of the point nearest to p.
  float progressOf(glm::vec3 p) const;

  std::shared_ptr<physics::CollisionMesh> roadMesh() const;
  std::shared_ptr<physics::CollisionMesh> wallMesh(float offset, float height) const;
};

}  // namespace bench
