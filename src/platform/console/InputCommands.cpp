// Input commands change the input state that the next frame reads; none of them advances a frame.
#include "platform/console/CommandRegistry.h"
#include "platform/console/CoreCommands.h"
#include "platform/console/Session.h"
#include "platform/engine/Engine.h"

namespace console {

namespace {

// Pressed and released before the next frame: that frame sees the key down and up at once.
Outcome key(Session& session, Arguments arguments) {
  engine::Input& input = session.engine().input();
  input.setKey(arguments[0], true);
  input.setKey(arguments[0], false);
  return Outcome::ok();
}

// Nothing here lifts the key again: it is left down for the frames that follow, until `release` or
// `key` sends the up state for the same name.
Outcome hold(Session& session, Arguments arguments) {
  session.engine().input().setKey(arguments[0], true);
  return Outcome::ok();
}

// Sends the up state without checking that a `hold` came first.
Outcome release(Session& session, Arguments arguments) {
  session.engine().input().setKey(arguments[0], false);
  return Outcome::ok();
}

// A numbered button pressed and released before the next frame, like `key`.
Outcome tapButton(Session& session, const std::string& number, const char* what, void (engine::Input::*press)(int, bool)) {
  const int button = static_cast<int>(Session::wholeNumber(number, what));
  engine::Input& input = session.engine().input();
  (input.*press)(button, true);
  (input.*press)(button, false);
  return Outcome::ok();
}

Outcome pad(Session& session, Arguments arguments) {
  return tapButton(session, arguments[0], "the button number", &engine::Input::setJoystickButton);
}

// A mouse button alone, with no pointer routed: what the settings scene catches for a binding.
Outcome mouse(Session& session, Arguments arguments) {
  return tapButton(session, arguments[0], "the mouse button number", &engine::Input::setMouseButton);
}

Outcome axis(Session& session, Arguments arguments) {
  // The value must be finite but is not limited to a range here: `axis NAME 2` passes 2 on.
  session.engine().input().setAxis(arguments[0], Session::number(arguments[1], "the axis value"));
  return Outcome::ok();
}

Outcome tilt(Session& session, Arguments arguments) {
  // Braced values are evaluated left to right, so `tilt a b 0` complains about X. A bad word in
  // any place throws before the acceleration is set.
  const glm::vec3 acceleration{Session::number(arguments[0], "X"), Session::number(arguments[1], "Y"),
                               Session::number(arguments[2], "Z")};
  session.engine().input().setAcceleration(acceleration);
  return Outcome::ok();
}

}  // namespace

void addInputCommands(CommandRegistry& registry) {
  registry.add({"key", "NAME", "press and release a key; the next frame sees both", 1, 1, key});
  registry.add({"hold", "NAME", "press a key and keep it held", 1, 1, hold});
  registry.add({"release", "NAME", "release a held key", 1, 1, release});
  registry.add({"pad", "N", "press and release game-controller button N", 1, 1, pad});
  registry.add({"mouse", "N", "press and release mouse button N (0 primary), routed to no widget", 1, 1, mouse});
  registry.add({"axis", "NAME VALUE", "set a named input axis", 2, 2, axis});
  registry.add({"tilt", "X Y Z", "set the device acceleration", 3, 3, tilt});
}

}  // namespace console
