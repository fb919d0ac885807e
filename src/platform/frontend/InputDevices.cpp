/*
 * Drains the SDL event queue into the engine's input state once per poll. Keys, buttons and
 * positions are written to engine::Input as each event is handled, while held keys, stick values
 * and pointer motion also gather in axes_ and fingers in touches_. Once the queue is empty, poll
 * turns what has gathered into axis values and touches, so these reflect all of the frame's
 * events. What the input state does not carry (closing, fullscreen, pointer changes, typed text)
 * goes back to the caller in DeviceRequests.
 */
#include "platform/frontend/InputDevices.h"

#include <map>

#include <SDL.h>

#include "platform/engine/Engine.h"
#include "platform/frontend/KeyNames.h"
#include "platform/frontend/Window.h"

namespace frontend {

// Keeps the SDL handle types out of the header. Controllers are keyed by instance id because that
// is what a removal event carries.
struct InputDevices::Handles {
  std::map<SDL_JoystickID, SDL_GameController*> controllers;
  // Null when no accelerometer was found or it could not be opened; sensor events are then
  // ignored.
  SDL_Sensor* accelerometer = nullptr;
};

namespace {

// SDL reports window points from the top left; the engine wants pixels from the bottom left.
glm::vec2 toPixels(const Window& window, int x, int y) {
  // Scaling comes before the flip because drawableSize is in pixels: with scale 2 and a drawable
  // height of 1200, a point at y 100 becomes 1200 - 200 = 1000.
  const glm::vec2 scale = window.pixelScale();
  return {static_cast<float>(x) * scale.x, static_cast<float>(window.drawableSize().y) - static_cast<float>(y) * scale.y};
}

// SDL gives finger positions as fractions of the window, so they need the drawable size and no
// point scale: y 0.25 in a height of 1200 gives 900 from the bottom.
glm::vec2 fingerToPixels(const Window& window, float x, float y) {
  const glm::vec2 size = window.drawableSize();
  return {x * size.x, (1.0f - y) * size.y};
}

// The result indexes mouseDown_, which has three entries; extra buttons give -1, which the caller
// drops.
int mouseIndex(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}

// An empty result means the button has no pad key; the caller then leaves the named keys alone.
std::string_view padKey(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return padKeys::left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return padKeys::right;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return padKeys::up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return padKeys::down;
    case SDL_CONTROLLER_BUTTON_A: return padKeys::a;
    case SDL_CONTROLLER_BUTTON_B: return padKeys::b;
    case SDL_CONTROLLER_BUTTON_X: return padKeys::x;
    case SDL_CONTROLLER_BUTTON_Y: return padKeys::y;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return padKeys::leftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return padKeys::rightShoulder;
    case SDL_CONTROLLER_BUTTON_BACK: return padKeys::back;
    case SDL_CONTROLLER_BUTTON_START: return padKeys::start;
    default: return {};
  }
}

// Full deflection to the right or down, 32767, becomes exactly 1.
float stickValue(Sint16 raw) { return static_cast<float>(raw) / 32767.0f; }

}  // namespace

InputDevices::InputDevices() : handles_(std::make_unique<Handles>()) { openDevices(); }

// The devices are closed before their subsystems shut down, since a handle must not outlive the
// subsystem that opened it.
InputDevices::~InputDevices() {
  for (auto& [id, controller] : handles_->controllers) SDL_GameControllerClose(controller);
  if (handles_->accelerometer) SDL_SensorClose(handles_->accelerometer);
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR);
}

void InputDevices::openDevices() {
  // Controllers and sensors are optional: without them the keyboard, mouse and touch still work.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR) != 0) return;
  // Takes the first accelerometer in SDL's list; a sensor sends updates only once it is opened.
  for (int i = 0; i < SDL_NumSensors(); ++i) {
    if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) {
      handles_->accelerometer = SDL_SensorOpen(i);
      break;
    }
  }
}

DeviceRequests InputDevices::poll(engine::Engine& engine, const Window& window) {
  DeviceRequests requests;
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) handle(event, engine, window, requests);
  engine::Input& input = engine.input();
  // The drag has to be added before apply, which turns the gathered motion into the mouse axes and
  // then clears it.
  axes_.addMouseMotion(touches_.takeDrag());
  const float frame = engine.time().unscaledDeltaTime();
  // A frame time of zero would give the key axes no easing step; 1/60 s stands in and moves them
  // by 3 / 60 = 0.05.
  axes_.apply(input, frame > 0.0f ? frame : 1.0f / 60.0f);
  input.setTouches(touches_.frame());
  return requests;
}

void InputDevices::setTextInput(bool on) {
  // textInput_ starts true, so a first call with false does reach SDL and turns text input off.
  // Repeated calls with the same value do nothing.
  if (on == textInput_) return;
  textInput_ = on;
  if (on) {
    SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
}

void InputDevices::handle(const SDL_Event& event, engine::Engine& engine, const Window& window, DeviceRequests& requests) {
  engine::Input& input = engine.input();
  switch (event.type) {
    case SDL_QUIT:
      requests.closed = true;
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // Releases that happen while another window has the focus do not arrive here, so
        // everything held is let go now; otherwise a key could stay down after the player returns.
        input.releaseAll();
        axes_.reset();
        touches_.clear();
      }
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const bool down = event.type == SDL_KEYDOWN;
      const SDL_Keycode key = event.key.keysym.sym;
      // Breaking out here keeps the shortcut's press from the input state and the edit keys, so
      // Alt+Return does not also count as "return" in a text field.
      if (down && (key == SDLK_F11 || (key == SDLK_RETURN && (event.key.keysym.mod & KMOD_ALT) != 0))) {
        requests.toggleFullscreen = true;
        break;
      }
      // Auto-repeat is not a new press, so it leaves the input state alone. Only backspace passes
      // on, so that holding it keeps deleting.
      if (event.key.repeat != 0) {
        if (down && key == SDLK_BACKSPACE) requests.editKeys.emplace_back("backspace");
        break;
      }
      const std::string name = keyName(key);
      if (name.empty()) break;
      input.setKey(name, down);
      axes_.setHeld(input, name, down);
      // These keys produce no typed text, so the UI gets them by name, in the order they were
      // pressed.
      if (down && (name == "backspace" || name == "return" || name == "enter" || name == "escape")) {
        requests.editKeys.push_back(name);
      }
      break;
    }
    case SDL_TEXTINPUT:
      // Several text events can arrive in one poll; appending keeps them in order.
      requests.typed += event.text.text;
      break;
    case SDL_MOUSEMOTION: {
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;  // touches arrive as fingers too
      const glm::vec2 at = toPixels(window, event.motion.x, event.motion.y);
      const glm::vec2 scale = window.pixelScale();
      // SDL's yrel grows downwards while the axes count y upwards, hence the minus: at scale 2, a
      // yrel of 5 adds -10 pixels.
      axes_.addMouseMotion({static_cast<float>(event.motion.xrel) * scale.x, -static_cast<float>(event.motion.yrel) * scale.y});
      input.setMousePosition(at);
      // A move with any of the three buttons down is marked as pressed, which makes it a drag for
      // the UI.
      const bool pressed = mouseDown_[0] || mouseDown_[1] || mouseDown_[2];
      requests.pointers.push_back({PointerChange::Kind::Move, at, -1, 0, pressed});
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.which == SDL_TOUCH_MOUSEID) break;
      const int index = mouseIndex(event.button.button);
      if (index < 0) break;
      const bool down = event.type == SDL_MOUSEBUTTONDOWN;
      const glm::vec2 at = toPixels(window, event.button.x, event.button.y);
      mouseDown_[index] = down;
      input.setMousePosition(at);
      input.setMouseButton(index, down);
      // Mouse buttons share the held-key set under names such as "mouse 0", so an action can be
      // bound to them like a key.
      axes_.setHeld(input, "mouse " + std::to_string(index), down);
      requests.pointers.push_back({down ? PointerChange::Kind::Press : PointerChange::Kind::Release, at, -1, index, down});
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const glm::vec2 at = fingerToPixels(window, event.tfinger.x, event.tfinger.y);
      const auto device = static_cast<std::int64_t>(event.tfinger.touchId);
      const auto finger = static_cast<std::int64_t>(event.tfinger.fingerId);
      if (event.type == SDL_FINGERDOWN) {
        // The id that touches_ returns becomes the pointerId, which tells several fingers apart in
        // the UI; a finger counts as button 0.
        requests.pointers.push_back({PointerChange::Kind::Press, at, touches_.down(device, finger, at), 0, true});
      } else if (event.type == SDL_FINGERMOTION) {
        requests.pointers.push_back({PointerChange::Kind::Move, at, touches_.move(device, finger, at), 0, true});
      } else {
        const int id = touches_.up(device, finger, at);
        // A negative id means there is no finger to release, and -1 would read as the mouse in a
        // PointerChange.
        if (id >= 0) requests.pointers.push_back({PointerChange::Kind::Release, at, id, 0, false});
      }
      break;
    }
    case SDL_SENSORUPDATE:
      // Updates from other sensors are skipped. SDL reports metres per second squared, so the
      // division gives multiples of g: 9.80665 becomes 1.
      if (handles_->accelerometer && event.sensor.which == SDL_SensorGetInstanceID(handles_->accelerometer)) {
        input.setAcceleration(glm::vec3(event.sensor.data[0], event.sensor.data[1], event.sensor.data[2]) / SDL_STANDARD_GRAVITY);
      }
      break;
    default:
      handleController(event, engine);
      break;
  }
}

// Gets the events that handle has no case for, and ignores those that do not concern controllers.
void InputDevices::handleController(const SDL_Event& event, engine::Engine& engine) {
  engine::Input& input = engine.input();
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      if (SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which)) {
        // In an added event, which is a device index, valid only for opening; the removed event
        // carries the instance id, so that is the key to store under.
        handles_->controllers[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller))] = controller;
      }
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (auto it = handles_->controllers.find(event.cdevice.which); it != handles_->controllers.end()) {
        SDL_GameControllerClose(it->second);
        handles_->controllers.erase(it);
        // A controller that is gone sends no motion back to centre, so its last deflection would
        // otherwise keep steering.
        axes_.setStickX(0.0f);
        axes_.setStickY(0.0f);
      }
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      const bool down = event.type == SDL_CONTROLLERBUTTONDOWN;
      const int index = joystickButtonIndex(event.cbutton.button);
      // The two mappings are independent: the direction pad has a pad key but no joystick index,
      // and the stick buttons have an index but no pad key.
      if (index >= 0) input.setJoystickButton(index, down);
      const std::string_view pad = padKey(event.cbutton.button);
      if (!pad.empty()) {
        // Also a key of the input state, so the settings scene can catch it for a binding.
        input.setKey(pad, down);
        axes_.setHeld(input, pad, down);
      }
      break;
    }
    case SDL_CONTROLLERAXISMOTION: {
      if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) axes_.setStickX(stickValue(event.caxis.value));
      // SDL's stick y is positive downwards, the axes want up: a raw -32767 becomes 1.
      if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) axes_.setStickY(-stickValue(event.caxis.value));
      break;
    }
    default:
      break;
  }
}

}  // namespace frontend
