#pragma once
// Spins a showroom object about the vertical while the player drags it: the horizontal pointer
// movement turns into torque on its rigid body until the primary button is released.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace physics {
class Rigidbody;
}

namespace race {

class Rotater final : public engine::Behaviour {
 public:
  float rotationSpeed = 100.0f;
  bool dragging = false;

  void awake() override;
  void onDrag(const engine::PointerEvent& event) override;
  void update() override;
  void fixedUpdate() override;

 private:
  engine::Ref<physics::Rigidbody> body_;
};

}  // namespace race
