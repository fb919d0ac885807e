/*
 * Each physics step, turns the pedal's speed into a horizontal velocity along the car's heading,
 * leaving the body alone when that speed is zero.
 */
#include "content/scenes/HoldToDrive.h"

#include <glm/geometric.hpp>

#include "arcade/animation/moveCar.h"
#include "platform/physics/Rigidbody.h"

namespace content {

void HoldToDrive::fixedUpdate() {
  arcade::moveCar* pedal = accelerator.get();
  auto* body = getComponent<physics::Rigidbody>();
  if (pedal == nullptr || body == nullptr) return;
  const float speed = pedal->accelatorCar();
  if (speed <= 0.0f) return;
  // Along the ground only: gravity keeps the car on its wheels.
  glm::vec3 heading = transform().forward();
  heading.y = 0.0f;
  // A car pointing straight up or down has no ground heading to normalize.
  if (glm::length(heading) < 1e-4f) return;
  const glm::vec3 velocity = glm::normalize(heading) * speed;
  body->setVelocity({velocity.x, body->velocity().y, velocity.z});
}

}  // namespace content
