#pragma once
// Reads the devices (keyboard, mouse, touch screen, game controllers, accelerometer) through SDL
// events and writes the engine's input state. Pointer presses, moves and releases and typed text
// are also kept for the UI, which routes them after the events are read.
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/frontend/NamedAxes.h"
#include "platform/frontend/TouchTracker.h"

union SDL_Event;

namespace engine {
class Engine;
}

namespace frontend {

class Window;

struct PointerChange {
  enum class Kind { Press, Move, Release };
  Kind kind = Kind::Move;
  glm::vec2 position{0.0f};  // pixels from the bottom left
  int pointerId = -1;        // -1 the mouse, else the finger's id
  int button = 0;
  bool pressed = false;      // for moves: whether the pointer is down
};

// What the events asked beyond the input state.
struct DeviceRequests {
  bool closed = false;            // the window was closed
  bool toggleFullscreen = false;  // F11 or Alt+Return
  std::vector<PointerChange> pointers;
  std::string typed;                   // UTF-8 text typed
  std::vector<std::string> editKeys;   // "backspace", "return", "enter", "escape" while typing
};

class InputDevices {
 public:
  InputDevices();
  ~InputDevices();
  InputDevices(const InputDevices&) = delete;
  InputDevices& operator=(const InputDevices&) = delete;

  // Reads every waiting event into the engine's input state.
  DeviceRequests poll(engine::Engine& engine, const Window& window);
  // Typed text is asked for only while a field takes it (phones show their keyboard then).
  void setTextInput(bool on);

 private:
  void handle(const SDL_Event& event, engine::Engine& engine, const Window& window, DeviceRequests& requests);
  void handleController(const SDL_Event& event, engine::Engine& engine);
  void openDevices();

  struct Handles;
  std::unique_ptr<Handles> handles_;
  NamedAxes axes_;
  TouchTracker touches_;
  bool mouseDown_[3] = {false, false, false};
  bool textInput_ = true;
};

}  // namespace frontend
