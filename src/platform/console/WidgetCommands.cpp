// Pointer and typing commands. Pointer actions go through the event system's routing at the centre
// of the widget's rectangle (a drag may also start where the main camera sees a scene object), so
// they reach what a player's finger would reach there and honour the widgets' rules (a button that
// is not interactable or not active ignores them).
#include "platform/console/CommandRegistry.h"
#include "platform/console/CoreCommands.h"
#include "platform/console/Session.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Transform.h"
#include "platform/engine/media/Camera.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Toggle.h"

namespace console {

namespace {

using engine::ui::PointerAction;

// Accepts only an object with a RectTransform that belongs to a canvas. The path is used for the
// message alone.
glm::vec2 centreOf(const engine::SceneObject& object, const std::string& path) {
  const auto* rect = object.getComponent<engine::ui::RectTransform>();
  if (rect == nullptr || rect->canvas() == nullptr) {
    throw CommandError{Outcome::misuse("'" + path + "' is not a widget on a canvas")};
  }
  return rect->worldRect().center();
}

engine::ui::EventSystem& eventSystem(Session& session) {
  engine::ui::EventSystem* events = engine::ui::EventSystem::current(session.engine());
  // A failure rather than a misuse: the command is well formed, but the scenes have nothing to
  // serve it.
  if (events == nullptr) throw CommandError{Outcome::failed("no event system in the scenes: nothing takes pointer input")};
  return *events;
}

void routeAt(Session& session, PointerAction action, const std::string& path) {
  // The widget is resolved before the event system is asked for, so a wrong path is reported as
  // such even in scenes without one. Nothing is checked after routing: `click` ends Ok whatever
  // lay at that point, and a script that needs the effect has to test for it.
  const glm::vec2 point = centreOf(session.object(path), path);
  eventSystem(session).route(action, point);
}

// A widget's centre, or where the main camera sees the scene object's place.
glm::vec2 aimAt(Session& session, const std::string& path, const engine::ui::EventSystem& events) {
  const engine::SceneObject& object = session.object(path);
  const auto* rect = object.getComponent<engine::ui::RectTransform>();
  if (rect != nullptr && rect->canvas() != nullptr) return rect->worldRect().center();
  const engine::Camera* camera = engine::Camera::main(session.engine());
  if (camera == nullptr) throw CommandError{Outcome::failed("no main camera to see '" + path + "' through")};
  const glm::vec3 seen = camera->worldToScreenPoint(object.transform().position(), events.screenSize());
  // The camera looks along its own +z: a place at or behind it is on no screen point.
  if (!(seen.z > 0.0f)) throw CommandError{Outcome::failed("'" + path + "' is behind the main camera")};
  return {seen.x, seen.y};
}

// kind completes the message and brings its own article, as in "'A/B' is not a toggle".
template <class Widget>
Widget& widget(Session& session, const std::string& path, const char* kind) {
  auto* found = session.object(path).getComponent<Widget>();
  if (found == nullptr) throw CommandError{Outcome::misuse("'" + path + "' is not " + kind)};
  return *found;
}

Outcome click(Session& session, Arguments arguments) {
  routeAt(session, PointerAction::Click, arguments[0]);
  return Outcome::ok();
}

// Leaves the pointer down, so that a script can let frames pass before the release: `press`,
// `frames 30`, `unpress` holds it for half a second of game frames.
Outcome press(Session& session, Arguments arguments) {
  routeAt(session, PointerAction::Down, arguments[0]);
  return Outcome::ok();
}

// The release goes to the centre of the path given here, which need not be the widget that was
// pressed.
Outcome unpress(Session& session, Arguments arguments) {
  routeAt(session, PointerAction::Up, arguments[0]);
  return Outcome::ok();
}

constexpr long defaultDragFrames = 10;

void setPointerMotion(engine::Input& input, glm::vec2 pixels) {
  input.setAxis("Mouse X", pixels.x * engine::Input::mouseAxisPerPixel);
  input.setAxis("Mouse Y", pixels.y * engine::Input::mouseAxisPerPixel);
}

// The primary button goes down on the target, moves the same distance each frame and is let go
// where it ended; the pointer's motion axes read that movement meanwhile.
Outcome drag(Session& session, Arguments arguments) {
  glm::vec2 point = aimAt(session, arguments[0], eventSystem(session));
  const glm::vec2 move{Session::number(arguments[1], "DX"), Session::number(arguments[2], "DY")};
  const long frames = arguments.size() > 3 ? Session::wholeNumber(arguments[3], "FRAMES") : defaultDragFrames;
  if (frames < 1) return Outcome::misuse("drag takes at least one frame, not " + arguments[3]);
  const glm::vec2 step = move / static_cast<float>(frames);
  engine::Input& input = session.engine().input();
  input.setMousePosition(point);
  input.setMouseButton(0, true);
  eventSystem(session).route(PointerAction::Down, point);
  for (long i = 0; i < frames; ++i) {
    point += step;
    input.setMousePosition(point);
    setPointerMotion(input, step);
    // Looked up each time: a frame may have loaded another scene.
    eventSystem(session).route(PointerAction::Drag, point);
    if (!session.advance(1)) return Outcome::ok();
  }
  setPointerMotion(input, glm::vec2(0.0f));
  input.setMouseButton(0, false);
  eventSystem(session).route(PointerAction::Up, point);
  return Outcome::ok();
}

// Focus, select everything and type over it, end the edit: the notifications a player's typing fires.
Outcome type(Session& session, Arguments arguments) {
  auto& field = widget<engine::ui::InputField>(session, arguments[0], "an input field");
  field.activate();
  // activate reports no refusal itself, so the focus tells whether the field took it. Stopping
  // here leaves the old text untouched.
  if (!field.isFocused()) return Outcome::failed(arguments[0] + ": the input field takes no text (not interactable or not active)");
  // Cleared first, so that the typed text replaces the old one instead of joining it.
  field.setText("");
  field.type(arguments[1]);
  field.deactivate();
  return Outcome::ok();
}

Outcome toggle(Session& session, Arguments arguments) {
  const std::string& state = arguments[1];
  // The word is checked before the path, so a wrong state is reported even when the object does
  // not exist.
  if (state != "on" && state != "off") return Outcome::misuse("toggle takes on or off, not '" + state + "'");
  const bool wanted = state == "on";
  auto& target = widget<engine::ui::Toggle>(session, arguments[0], "a toggle");
  // A tap flips the toggle, so tapping one that is already right would turn it the wrong way.
  if (target.isOn() == wanted) return Outcome::ok();
  routeAt(session, PointerAction::Click, arguments[0]);
  // Read again because the tap may have been ignored or have landed on something that covers the
  // toggle; unlike `click`, this command vouches for the result.
  if (target.isOn() != wanted) return Outcome::failed(arguments[0] + ": the toggle did not turn " + state);
  return Outcome::ok();
}

}  // namespace

void addWidgetCommands(CommandRegistry& registry) {
  registry.add({"click", "PATH", "tap the widget's centre as a player would", 1, 1, click});
  registry.add({"press", "PATH", "put the pointer down on the widget's centre and keep it down", 1, 1, press});
  registry.add({"unpress", "PATH", "release the pointer over the widget's centre", 1, 1, unpress});
  registry.add({"drag", "PATH DX DY [FRAMES]",
                "drag the pointer from the widget's centre (or where the camera sees the object) by DX, DY pixels over FRAMES frames (10)",
                3, 4, drag});
  registry.add({"type", "PATH TEXT", "replace the input field's text as typing would", 2, 2, type});
  registry.add({"toggle", "PATH on|off", "tap the toggle unless it is already in that state", 2, 2, toggle});
}

}  // namespace console
