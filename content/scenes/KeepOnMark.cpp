/*
 * Puts the car on its mark at start, and again once its ground distance exceeds reach.
 */
#include "content/scenes/KeepOnMark.h"

#include <glm/geometric.hpp>

#include "platform/physics/Rigidbody.h"

namespace content {

void KeepOnMark::start() { backToMark(); }

void KeepOnMark::fixedUpdate() {
  glm::vec3 away = transform().position() - mark;
  away.y = 0.0f;
  if (glm::length(away) > reach) backToMark();
}

void KeepOnMark::backToMark() {
  transform().setPositionAndRotation(mark, heading);
  if (auto* body = getComponent<physics::Rigidbody>()) {
    // Otherwise the car would carry its old speed off the mark.
    body->setVelocity(glm::vec3(0.0f));
    body->setAngularVelocity(glm::vec3(0.0f));
  }
}

}  // namespace content
