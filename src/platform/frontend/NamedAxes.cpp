/*
 * Combines held keys, stick position and mouse movement into the engine's named axes and buttons.
 * Key changes update buttons immediately, while axes are computed once a frame in apply from the
 * state gathered since. Both paths write axes through one function that remembers the last value
 * sent and skips repeats.
 */
#include "platform/frontend/NamedAxes.h"

#include <cmath>

#include "platform/engine/Input.h"

namespace frontend {

namespace {

// Values outside the zone pass unscaled: 0.18 gives 0, 0.2 stays 0.2.
float deadZoned(float value) { return std::fabs(value) < NamedAxes::stickDeadZone ? 0.0f : value; }

// Compares magnitudes but keeps the sign; a tie goes to the first argument.
float larger(float a, float b) { return std::fabs(a) >= std::fabs(b) ? a : b; }

struct NamedButton {
  const char* name;
  std::initializer_list<std::string_view> keys;
};

const NamedButton namedButtons[] = {
    {"Submit", {"return", "enter", "space", padKeys::a}},
    {"Cancel", {"escape", padKeys::b}},
    {"Fire1", {"left ctrl", "mouse 0"}},
    {"Jump", {"space"}},
};

}  // namespace

void NamedAxes::setHeld(engine::Input& input, std::string_view key, bool isHeld) {
  if (isHeld) {
    held_.emplace(key);
  } else if (auto it = held_.find(key); it != held_.end()) {
    held_.erase(it);
  }
  for (const NamedButton& button : namedButtons) {
    bool uses = false;
    bool pressed = false;
    // The whole key list is checked, so releasing "return" while "space" is held leaves "Submit"
    // pressed.
    for (std::string_view k : button.keys) {
      uses = uses || k == key;
      pressed = pressed || held(k);
    }
    if (!uses) continue;
    input.setButton(button.name, pressed);
    write(input, button.name, pressed ? 1.0f : 0.0f);
  }
}

void NamedAxes::reset() {
  held_.clear();
  stick_ = glm::vec2(0.0f);
  mouse_ = glm::vec2(0.0f);
  keyAxes_ = {0.0f, 0.0f};
  // Forgetting the written values makes the next apply send every axis again, zeros included.
  written_.clear();
}

float NamedAxes::keyTarget(std::initializer_list<std::string_view> positive,
                           std::initializer_list<std::string_view> negative) const {
  auto any = [this](std::initializer_list<std::string_view> keys) {
    for (std::string_view key : keys) {
      if (held(key)) return true;
    }
    return false;
  };
  // Opposite keys held together cancel to 0.
  return (any(positive) ? 1.0f : 0.0f) - (any(negative) ? 1.0f : 0.0f);
}

float NamedAxes::ease(float current, float target, float step) {
  // With a step of 0.05, going from 0.8 towards -1 first drops to 0 and yields -0.05. Letting go
  // has target 0, so 0.8 eases to 0.75 instead. The limits below stop the step from overshooting
  // the target.
  if (target != 0.0f && current * target < 0.0f) current = 0.0f;
  if (current < target) return std::fmin(current + step, target);
  return std::fmax(current - step, target);
}

void NamedAxes::write(engine::Input& input, const std::string& axis, float value) {
  const auto it = written_.find(axis);
  // Compares with the last value written from here, not with what the input state holds now.
  if (it != written_.end() && it->second == value) return;
  written_.insert_or_assign(axis, value);
  input.setAxis(axis, value);
}

void NamedAxes::apply(engine::Input& input, float frameSeconds) {
  const float step = keySpeed * frameSeconds;
  keyAxes_[0] = ease(keyAxes_[0], keyTarget({"right", "d", padKeys::right}, {"left", "a", padKeys::left}), step);
  keyAxes_[1] = ease(keyAxes_[1], keyTarget({"up", "w", padKeys::up}, {"down", "s", padKeys::down}), step);
  write(input, "Horizontal", larger(keyAxes_[0], deadZoned(stick_.x)));
  write(input, "Vertical", larger(keyAxes_[1], deadZoned(stick_.y)));
  write(input, "Mouse X", mouse_.x * mouseSensitivity);
  write(input, "Mouse Y", mouse_.y * mouseSensitivity);
  // Motion counts for one frame: 10 pixels give 1.0 now, and 0 next time if the mouse rests.
  mouse_ = glm::vec2(0.0f);
}

}  // namespace frontend
