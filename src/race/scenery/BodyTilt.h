#pragma once
// Rolls a car's body into a slide: the roll follows the angle between the car's heading and its
// motion, grows with speed up to MaxTiltOnSpeed and never passes MaxAngle.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace kit {
class CarController;
}

namespace race {

class BodyTilt final : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> Body;  // the car body that rolls
  float MaxAngle = 10.0f;               // degrees
  float AngleVelocityMultiplier = 0.2f;
  float RearAngleVelocityMultiplier = 0.4f;
  float MaxTiltOnSpeed = 60.0f;  // km/h
  float Angle = 0.0f;            // the last roll, degrees

  void awake() override;
  void update() override;

 private:
  // The roll (degrees) for a speed in m/s and a velocity angle in degrees.
  float rollFor(float speed, float velocityAngle) const;

  engine::Ref<kit::CarController> car_;
};

// Degrees from the car's heading to its direction of motion, seen from above: positive when it
// moves to the right of its nose, ±180 straight backwards, 0 at rest.
float velocityAngle(const kit::CarController& car);

}  // namespace race
