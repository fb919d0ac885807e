#pragma once
// Sits on a trigger below the car's root. When the car lands on ground tagged "Ground" it holds the
// car against sideways and vertical drift for a moment, then lets go and switches its trigger off,
// so it acts once. While isCarFlipped is set it turns the car back towards upright.
#include "platform/engine/Behaviour.h"

namespace physics {
class Rigidbody;
}

namespace race {

class ResetCarRotationController final : public engine::Behaviour {
 public:
  static constexpr const char* groundTag = "Ground";
  static constexpr float holdSeconds = 0.2f;

  float smooth = 10.0f;         // degrees per second
  float toleranceAngle = 5.0f;  // degrees
  bool isCarFlipped = false;

  void onTriggerEnter(engine::Collider& other) override;
  void update() override;

 private:
  physics::Rigidbody* carBody() const;
  engine::Routine releaseAfterLanding();
};

}  // namespace race
