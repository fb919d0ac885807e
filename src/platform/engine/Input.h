#pragma once
// The input state of the current frame. The front end (or the automation console) writes it
// between frames; behaviours read it. A press or release shows as "down"/"up" for exactly the next
// frame; "held" lasts while pressed.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  glm::vec2 position{0.0f};
  glm::vec2 deltaPosition{0.0f};
  TouchPhase phase = TouchPhase::Began;
};

class Input {
 public:
  // "Mouse X" and "Mouse Y" read this much per pixel the pointer moved in the frame.
  static constexpr float mouseAxisPerPixel = 0.1f;

  // Reading. Keys by name ("r", "space", "escape", "up", ...); named buttons ("Fire1"); pointer
  // buttons by index (0 primary); game-controller buttons by index.
  bool getKey(std::string_view key) const;
  bool getKeyDown(std::string_view key) const;
  bool getKeyUp(std::string_view key) const;
  bool getButton(std::string_view button) const;
  bool getButtonDown(std::string_view button) const;
  bool getButtonUp(std::string_view button) const;
  bool getMouseButton(int index) const;
  bool getMouseButtonDown(int index) const;
  bool getMouseButtonUp(int index) const;
  bool getJoystickButton(int index) const;
  bool getJoystickButtonDown(int index) const;
  bool getJoystickButtonUp(int index) const;
  // Unknown axes read 0.
  float getAxis(std::string_view axis) const;
  glm::vec2 mousePosition() const noexcept { return mousePosition_; }
  const std::vector<Touch>& touches() const noexcept { return touches_; }
  int touchCount() const noexcept { return static_cast<int>(touches_.size()); }
  glm::vec3 acceleration() const noexcept { return acceleration_; }
  bool anyKey() const;
  bool anyKeyDown() const;
  // The names of the keys that went down this frame, in name order.
  std::vector<std::string> keysDown() const;

  // Writing (front end, automation console).
  void setKey(std::string_view key, bool pressed);
  void setButton(std::string_view button, bool pressed);
  void setMouseButton(int index, bool pressed);
  void setJoystickButton(int index, bool pressed);
  void setAxis(std::string_view axis, float value);
  void setMousePosition(glm::vec2 position) noexcept { mousePosition_ = position; }
  void setTouches(std::vector<Touch> touches) { touches_ = std::move(touches); }
  void setAcceleration(glm::vec3 acceleration) noexcept { acceleration_ = acceleration; }
  // Releases everything (focus lost).
  void releaseAll();

 private:
  friend class Engine;
  // Moves the presses and releases written since the last frame into this frame.
  void beginFrame();

  struct Switch {
    bool pressed = false;  // as written; shows as held from the next frame
    bool held = false;
    bool down = false;
    bool up = false;
    bool pendingDown = false;
    bool pendingUp = false;
  };
  struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
  };
  using SwitchMap = std::unordered_map<std::string, Switch, StringHash, std::equal_to<>>;

  enum class Edge { Held, Down, Up };
  static bool read(const SwitchMap& map, std::string_view name, Edge edge);
  static void press(SwitchMap& map, std::string_view name, bool pressed);

  SwitchMap keys_;
  SwitchMap buttons_;
  std::unordered_map<std::string, float, StringHash, std::equal_to<>> axes_;
  glm::vec2 mousePosition_{0.0f};
  glm::vec3 acceleration_{0.0f};
  std::vector<Touch> touches_;
};

}  // namespace engine
