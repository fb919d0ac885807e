/*
 * Each update turns the car's velocity into an angle to its heading, scales and limits that angle
 * into a roll, and sets it on the body. The car is looked up once in awake; without one, update
 * does nothing, and without a rigidbody the roll is 0.
 */
#include "race/scenery/BodyTilt.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/Transform.h"
#include "platform/kit/CarController.h"
#include "platform/physics/Rigidbody.h"

namespace race {
namespace {

constexpr float metresPerSecondToKmh = 3.6f;

// An angle in degrees wrapped into -180..180.
float wrapped(float degrees) { return std::remainder(degrees, 360.0f); }

}  // namespace

// Only the forward and right parts of the velocity count. Moving 10 m/s ahead and 10 m/s to the
// right gives 45 degrees, the same to the left gives -45.
float velocityAngle(const kit::CarController& car) {
  const physics::Rigidbody* body = car.rigidbody();
  if (body == nullptr) return 0.0f;
  const engine::Transform& placed = car.transform();
  const glm::vec3 velocity = body->velocity();
  const float ahead = glm::dot(velocity, placed.forward());
  const float aside = glm::dot(velocity, placed.right());
  if (ahead == 0.0f && aside == 0.0f) return 0.0f;
  return glm::degrees(std::atan2(aside, ahead));
}

void BodyTilt::awake() { car_ = getComponent<kit::CarController>(); }

// With the default settings, 20 degrees at 15 m/s gives -20 * 0.2 = -4, and 54 of 60 km/h scales
// it to -3.6. Rolling backwards is measured from the tail: 170 degrees wraps to -10, times 0.4 is
// -4 at full speed.
float BodyTilt::rollFor(float speed, float angleOfMotion) const {
  if (speed < 1.0f) return 0.0f;
  float angle = -90.0f < angleOfMotion && angleOfMotion < 90.0f
                    ? -angleOfMotion * AngleVelocityMultiplier
                    : wrapped(angleOfMotion + 180.0f) * RearAngleVelocityMultiplier;
  angle *= std::clamp(speed * metresPerSecondToKmh / MaxTiltOnSpeed, 0.0f, 1.0f);
  return std::clamp(angle, -MaxAngle, MaxAngle);
}

void BodyTilt::update() {
  const kit::CarController* car = car_.get();
  if (car == nullptr) return;
  const physics::Rigidbody* body = car->rigidbody();
  const float speed = body != nullptr ? glm::length(body->velocity()) : 0.0f;
  Angle = rollFor(speed, velocityAngle(*car));
  if (engine::Transform* bodyTransform = Body.get()) {
    // Replaces the body's whole local rotation, so any other turn given to it is lost.
    bodyTransform->setLocalRotation(glm::angleAxis(glm::radians(Angle), glm::vec3(0.0f, 0.0f, 1.0f)));
  }
}

}  // namespace race
