/*
 * Combines held keys, the left stick and mouse motion into named axes and buttons. setHeld updates
 * buttons at once, while apply runs once a frame to ease the key axes and write them. Both write
 * axes through write, which remembers the last value per axis and passes on only changes.
 */
#include "platform/frontend/NamedAxes.h"

#include <cmath>

#include "platform/engine/Input.h"

namespace frontend {

namespace {

float deadZoned(float value) { return std::fabs(value) < NamedAxes::stickDeadZone ? 0.0f : value; }

// The sign is kept, and a tie goes to the first argument, the keys.
float larger(float a, float b) { return std::fabs(a) >= std::fabs(b) ? a : b; }

struct NamedButton {
  const char* name;
  engine::InputAction action;
};

const NamedButton namedButtons[] = {
    {"Submit", engine::InputAction::Submit},
    {"Cancel", engine::InputAction::Cancel},
    {"Fire1", engine::InputAction::Fire},
    {"Jump", engine::InputAction::Jump},
};

}  // namespace

bool NamedAxes::heldAny(engine::InputAction action) const {
  for (const engine::InputDevice device : {engine::InputDevice::Keyboard, engine::InputDevice::Controller}) {
    for (const std::string& key : engine::InputBindings::keys(action, device)) {
      if (held(key)) return true;
    }
  }
  return false;
}

void NamedAxes::setHeld(engine::Input& input, std::string_view key, bool isHeld) {
  if (isHeld) {
    held_.emplace(key);
  } else if (auto it = held_.find(key); it != held_.end()) {
    held_.erase(it);
  }
  for (const NamedButton& button : namedButtons) {
    if (!engine::InputBindings::binds(button.action, key)) continue;
    // Asks about all bound keys rather than this one, so releasing one of two held keys leaves the
    // button pressed.
    const bool pressed = heldAny(button.action);
    input.setButton(button.name, pressed);
    write(input, button.name, pressed ? 1.0f : 0.0f);
  }
}

void NamedAxes::reset() {
  held_.clear();
  stick_ = glm::vec2(0.0f);
  mouse_ = glm::vec2(0.0f);
  keyAxes_ = {0.0f, 0.0f};
  // Forgetting the written values makes the next apply write every axis again, zeros included.
  written_.clear();
}

float NamedAxes::keyTarget(engine::InputAction positive, engine::InputAction negative) const {
  // Opposite keys held together cancel out to 0.
  return (heldAny(positive) ? 1.0f : 0.0f) - (heldAny(negative) ? 1.0f : 0.0f);
}

float NamedAxes::ease(float current, float target, float step) {
  // Reversing from 0.4 towards -1 starts at 0, so a step of 0.05 gives -0.05 at once. With target
  // 0 the value eases back instead.
  if (target != 0.0f && current * target < 0.0f) current = 0.0f;
  if (current < target) return std::fmin(current + step, target);
  return std::fmax(current - step, target);
}

void NamedAxes::write(engine::Input& input, const std::string& axis, float value) {
  const auto it = written_.find(axis);
  if (it != written_.end() && it->second == value) return;
  written_.insert_or_assign(axis, value);
  input.setAxis(axis, value);
}

void NamedAxes::apply(engine::Input& input, float frameSeconds) {
  const float step = keySpeed * frameSeconds;
  using engine::InputAction;
  keyAxes_[0] = ease(keyAxes_[0], keyTarget(InputAction::SteerRight, InputAction::SteerLeft), step);
  keyAxes_[1] = ease(keyAxes_[1], keyTarget(InputAction::Accelerate, InputAction::Brake), step);
  write(input, "Horizontal", larger(keyAxes_[0], deadZoned(stick_.x)));
  write(input, "Vertical", larger(keyAxes_[1], deadZoned(stick_.y)));
  write(input, "Mouse X", mouse_.x * mouseSensitivity);
  write(input, "Mouse Y", mouse_.y * mouseSensitivity);
  // Motion is per frame; without clearing it, the mouse axes would keep growing.
  mouse_ = glm::vec2(0.0f);
}

}  // namespace frontend
