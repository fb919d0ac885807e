#pragma once
// The named axes and buttons of the input state, made from the devices: "Horizontal" and
// "Vertical" from the keys and pad buttons bound to steering and the pedals (by default the arrow
// keys, WASD and the direction pad) and the left stick; "Mouse X" and
// "Mouse Y" from the mouse's movement; "Submit", "Cancel", "Fire1" and "Jump" as buttons (and as
// 0/1 axes). Keys ease towards their value (3 units a second, snapping through 0 when reversed),
// sticks count as they are outside a dead zone; the larger of the two wins. Buttons follow the keys
// at once (a tap between two frames still shows); an axis is written only when the devices change
// it, so values set by the automation console stay until a device moves.
#include <array>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "platform/engine/Input.h"
#include "platform/engine/InputBindings.h"

namespace frontend {

namespace padKeys = engine::padKeys;

class NamedAxes {
 public:
  static constexpr float keySpeed = 3.0f;        // units a second
  static constexpr float stickDeadZone = 0.19f;
  static constexpr float mouseSensitivity = engine::Input::mouseAxisPerPixel;

  // A key (engine name), "mouse N" or a pad key pressed or released.
  void setHeld(engine::Input& input, std::string_view key, bool held);
  // The left stick, -1..1, x right and y up.
  void setStickX(float value) noexcept { stick_.x = value; }
  void setStickY(float value) noexcept { stick_.y = value; }
  // Pointer movement in pixels (y up) since the last apply.
  void addMouseMotion(glm::vec2 pixels) noexcept { mouse_ += pixels; }
  // Focus lost: nothing held, axes back to rest.
  void reset();

  // Writes the axes of a frame that took frameSeconds.
  void apply(engine::Input& input, float frameSeconds);

 private:
  bool held(std::string_view key) const { return held_.find(key) != held_.end(); }
  bool heldAny(engine::InputAction action) const;
  float keyTarget(engine::InputAction positive, engine::InputAction negative) const;
  static float ease(float current, float target, float step);
  void write(engine::Input& input, const std::string& axis, float value);

  std::set<std::string, std::less<>> held_;
  glm::vec2 stick_{0.0f};
  glm::vec2 mouse_{0.0f};
  std::array<float, 2> keyAxes_{0.0f, 0.0f};  // Horizontal, Vertical
  std::map<std::string, float, std::less<>> written_;
};

}  // namespace frontend
