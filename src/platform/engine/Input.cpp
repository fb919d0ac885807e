/*
 * Turns presses and releases written between frames into edges that last one frame. The switch
 * setters go through press(), which latches each change in pending flags; beginFrame() publishes
 * them as held, down and up for the getters to read, so it has to run once per frame before the
 * readers. Axes and touches skip the latch and show as soon as they are written.
 */
#include "platform/engine/Input.h"

#include <algorithm>
#include <string>

namespace engine {

namespace {
// Pointer and controller buttons share the named-switch store under reserved names.
std::string mouseName(int index) { return "#mouse" + std::to_string(index); }
std::string joystickName(int index) { return "#joystick" + std::to_string(index); }
}  // namespace

// Only a change counts, so writing the same state twice gives no second edge. Pending flags are
// set here and not cleared: a press and release before the next frame leave both set, and neither
// edge is lost.
void Input::press(SwitchMap& map, std::string_view name, bool pressed) {
  auto it = map.find(name);
  if (it == map.end()) it = map.emplace(std::string(name), Switch{}).first;
  Switch& s = it->second;
  if (pressed == s.pressed) return;
  s.pressed = pressed;
  (pressed ? s.pendingDown : s.pendingUp) = true;
}

void Input::beginFrame() {
  for (SwitchMap* map : {&keys_, &buttons_}) {
    for (auto& [name, s] : *map) {
      // After such a tap held is false while down and up are both true; one frame later all three
      // are false.
      s.held = s.pressed;
      s.down = s.pendingDown;
      s.up = s.pendingUp;
      s.pendingDown = s.pendingUp = false;
    }
  }
}

bool Input::read(const SwitchMap& map, std::string_view name, Edge edge) {
  const auto it = map.find(name);
  if (it == map.end()) return false;
  const Switch& s = it->second;
  switch (edge) {
    // Down counts as held, so a tap already released when the frame began still reads as held for
    // that frame.
    case Edge::Held: return s.held || s.down;
    case Edge::Down: return s.down;
    case Edge::Up: return s.up;
  }
  return false;
}

bool Input::getKey(std::string_view key) const { return read(keys_, key, Edge::Held); }
bool Input::getKeyDown(std::string_view key) const { return read(keys_, key, Edge::Down); }
bool Input::getKeyUp(std::string_view key) const { return read(keys_, key, Edge::Up); }
bool Input::getButton(std::string_view button) const { return read(buttons_, button, Edge::Held); }
bool Input::getButtonDown(std::string_view button) const { return read(buttons_, button, Edge::Down); }
bool Input::getButtonUp(std::string_view button) const { return read(buttons_, button, Edge::Up); }
bool Input::getMouseButton(int index) const { return getButton(mouseName(index)); }
bool Input::getMouseButtonDown(int index) const { return getButtonDown(mouseName(index)); }
bool Input::getMouseButtonUp(int index) const { return getButtonUp(mouseName(index)); }
bool Input::getJoystickButton(int index) const { return getButton(joystickName(index)); }
bool Input::getJoystickButtonDown(int index) const { return getButtonDown(joystickName(index)); }
bool Input::getJoystickButtonUp(int index) const { return getButtonUp(joystickName(index)); }

float Input::getAxis(std::string_view axis) const {
  const auto it = axes_.find(axis);
  return it == axes_.end() ? 0.0f : it->second;
}

// Looks at keys only; pointer, controller and named buttons sit in the other map.
bool Input::anyKey() const {
  for (const auto& [name, s] : keys_) {
    if (s.held || s.down) return true;
  }
  return false;
}

std::vector<std::string> Input::keysDown() const {
  std::vector<std::string> out;
  for (const auto& [name, s] : keys_) {
    if (s.down) out.push_back(name);
  }
  // The map's order is unspecified; sorting makes the result repeatable.
  std::sort(out.begin(), out.end());
  return out;
}

bool Input::anyKeyDown() const {
  for (const auto& [name, s] : keys_) {
    if (s.down) return true;
  }
  return false;
}

void Input::setKey(std::string_view key, bool pressed) { press(keys_, key, pressed); }
void Input::setButton(std::string_view button, bool pressed) { press(buttons_, button, pressed); }
void Input::setMouseButton(int index, bool pressed) { press(buttons_, mouseName(index), pressed); }
void Input::setJoystickButton(int index, bool pressed) { press(buttons_, joystickName(index), pressed); }

void Input::setAxis(std::string_view axis, float value) {
  auto it = axes_.find(axis);
  if (it == axes_.end()) {
    axes_.emplace(std::string(axis), value);
  } else {
    it->second = value;
  }
}

void Input::releaseAll() {
  for (SwitchMap* map : {&keys_, &buttons_}) {
    // press() finds every name already present, so it inserts nothing and the iteration stays
    // valid. Switches that were pressed report up next frame.
    for (auto& [name, s] : *map) press(*map, name, false);
  }
  axes_.clear();
  touches_.clear();
}

}  // namespace engine
