#pragma once
// Spins a showroom object about the vertical while the player drags it: the horizontal pointer
// movement ("Mouse X", which a lone finger's drag also feeds) turns into torque on its rigid body
// until the pointer that pressed it (mouse or finger) or the primary mouse button is released.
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
  // A finger's lift releases no mouse button.
  void onPointerUp(const engine::PointerEvent& /*event*/) override { dragging = false; }
  void update() override;
  void fixedUpdate() override;

 private:
  engine::Ref<physics::Rigidbody> body_;
};

}  // namespace race
