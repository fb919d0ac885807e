/*
 * Puts driverless cars on the road and reads how they move, so a script can watch a weapon or
 * hazard take effect. place-car gives the new car a name, and the other two commands look it up by
 * that name. Both read the car through stateOf, whose map keys are also the words a wait condition
 * may use. Helpers that find no player's car, spill or bolt throw a CommandError instead of
 * returning null, so the handlers use their results unchecked.
 */
#include "content/city-race/arcade/CarProbeCommands.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <ostream>
#include <sstream>
#include <string>

#include <glm/geometric.hpp>

#include "arcade/pickups/OilSpillManager.h"
#include "arcade/weapons/PlayerWeapon.h"
#include "content/city-race/arcade/ArcadeCommands.h"
#include "platform/console/CommandRegistry.h"
#include "platform/console/Session.h"
#include "platform/engine/Engine.h"
#include "platform/engine/media/Animator.h"
#include "platform/kit/CarController.h"
#include "platform/kit/InputDriver.h"
#include "platform/kit/TemplateLibrary.h"
#include "platform/physics/Rigidbody.h"
#include "race/GameController.h"

namespace cityrace {
namespace {

using console::Arguments;
using console::CommandError;
using console::Outcome;
using console::Session;

constexpr const char* bodyName = "Look";  // the part the bolt's strike jolts

kit::CarController& playerCar() {
  kit::CarController* car = race::GameController::InGameScene() ? race::GameController::PlayerCar() : nullptr;
  if (car == nullptr) throw CommandError{Outcome::misuse("there is no player's car: not in a race")};
  return *car;
}

engine::SceneObject& car(Session& session, const std::string& name) {
  // "player" is tested first, so an object that carries this name itself cannot be reached here.
  return name == "player" ? playerCar().sceneObject() : session.object(name);
}

// Where a car is put: the player's car, the spill or the bolt it left on the road, or any object.
const engine::Transform& anchor(Session& session, const std::string& at) {
  if (at == "player") return playerCar().transform();
  if (at == "oil") {
    const auto* weapon = playerCar().getComponent<arcade::PlayerWeapon>();
    const arcade::OilSpillManager* spill = weapon != nullptr ? spillOnTheRoad(session.engine(), *weapon) : nullptr;
    if (spill == nullptr) throw CommandError{Outcome::failed("place-car: no oil spill lies on the road")};
    return spill->transform();
  }
  if (at == "bolt") {
    const auto* weapon = playerCar().getComponent<arcade::PlayerWeapon>();
    const engine::SceneObject* bolt = weapon != nullptr ? weapon->LightBoltObj.get() : nullptr;
    // The bolt object can exist while switched off, so it serves as an anchor only while active
    // together with its parents.
    if (bolt == nullptr || !bolt->activeInHierarchy()) throw CommandError{Outcome::failed("place-car: no lightning bolt is out")};
    return bolt->transform();
  }
  return session.object(at).transform();
}

Outcome placeCar(Session& session, Arguments arguments) {
  // Template, anchor, numbers and player's car are all settled before anything is created, so a
  // bad argument leaves no half-placed car behind.
  const engine::SceneObject* carTemplate = kit::TemplateLibrary::find(arguments[1]);
  if (carTemplate == nullptr) return Outcome::misuse("place-car: no car template '" + arguments[1] + "'");
  const engine::Transform& at = anchor(session, arguments[2]);
  const float metres = Session::number(arguments[3], "metres");
  const float speed = Session::number(arguments[4], "speed");
  const engine::Transform& player = playerCar().transform();
  glm::vec3 heading = player.forward();
  // Flattened and brought back to length 1 so that METRES and SPEED are level distances: on a
  // climb, a forward of (0, 0.6, 0.8) becomes (0, 0, 1). The direction is the player's even when
  // the anchor is another object, and negative metres put the car behind it.
  heading.y = 0.0f;
  heading = glm::normalize(heading);
  // Dropped a little over the road so that its wheels settle rather than start in it.
  const glm::vec3 where = at.position() + heading * metres + glm::vec3{0.0f, 0.5f, 0.0f};
  engine::SceneObject& placed = session.engine().instantiate(*carTemplate, where, player.rotation());
  placed.setName(arguments[0]);
  // A garage car listens to the player's pedals until a race takes it over; this one has no driver.
  if (auto* input = placed.getComponent<kit::InputDriver>()) input->setEnabled(false);
  if (auto* body = placed.getComponent<physics::Rigidbody>()) body->setVelocity(heading * speed);
  return Outcome::ok();
}

// A part the car lacks reads as 0 rather than failing, so a zero can also mean that there is no
// body or animator.
std::map<std::string, float> stateOf(const engine::SceneObject& car) {
  const auto* body = car.getComponent<physics::Rigidbody>();
  const glm::vec3 forward = car.transform().forward();
  const engine::Transform* look = car.transform().find(bodyName);
  const auto* animator = car.getComponent<engine::Animator>();
  return {{"speed", body != nullptr ? glm::length(body->velocity()) : 0.0f},
          {"heading", glm::degrees(std::atan2(forward.x, forward.z))},
          {"body", look != nullptr ? look->localPosition().y : 0.0f},
          {"struck", animator != nullptr && animator->enabled() ? 1.0f : 0.0f}};
}

std::string stateLine(const std::string& name, const engine::SceneObject& car) {
  const std::map<std::string, float> state = stateOf(car);
  const glm::vec3 at = car.transform().position();
  char line[200];
  // The figures are rounded for reading, while wait-car compares the unrounded ones. A very long
  // name cuts the line short at the buffer's end.
  std::snprintf(line, sizeof line, "car-state %s speed=%.1f heading=%.0f body=%.2f struck=%d at=%.1f,%.1f,%.1f",
                name.c_str(), state.at("speed"), state.at("heading"), state.at("body"),
                static_cast<int>(state.at("struck")), at.x, at.y, at.z);
  return line;
}

Outcome printState(Session& session, Arguments arguments) {
  session.out() << stateLine(arguments[0], car(session, arguments[0])) << '\n';
  return Outcome::ok();
}

// KEY<V, KEY>V or KEY=V over the numbers of car-state.
Outcome waitCar(Session& session, Arguments arguments) {
  const std::string& condition = arguments[1];
  const std::size_t sign = condition.find_first_of("<>=");
  // This first reading serves only to check the key, so a misspelt one is refused at once instead
  // of waiting out the time.
  const std::map<std::string, float> keys = stateOf(car(session, arguments[0]));
  if (sign == std::string::npos || sign == 0 || !keys.contains(condition.substr(0, sign))) {
    return Outcome::misuse("wait-car: '" + condition + "' is not KEY<V, KEY>V or KEY=V of speed, heading, body, struck");
  }
  // "speed>10" splits at index 5 into the key "speed", the sign '>' and the value 10.
  const std::string key = condition.substr(0, sign);
  const char op = condition[sign];
  const float value = Session::number(condition.substr(sign + 1), "value");
  // Held as a Ref because the car may be destroyed during the wait. The condition then stays false
  // until the time-out, and the message says the car is gone.
  const engine::Ref<engine::SceneObject> watched = car(session, arguments[0]).ref();
  const auto holds = [&] {
    const engine::SceneObject* present = watched.get();
    if (present == nullptr) return false;
    const float now = stateOf(*present).at(key);
    // Equality allows a difference below 0.05, since the values are floats: heading=90 holds at
    // 90.04 but not at 90.06.
    return op == '<' ? now < value : op == '>' ? now > value : std::fabs(now - value) < 0.05f;
  };
  if (session.waitUntil(holds, Session::waitSeconds(arguments, 2))) return Outcome::ok();
  return Outcome::failed("wait-car: " + arguments[0] + " does not reach " + condition + " within the time-out (" +
                         (watched ? stateLine(arguments[0], *watched.get()) : std::string("it is gone")) + ")");
}

}  // namespace

void addCarProbeCommands(console::CommandRegistry& registry) {
  registry.add({"place-car", "NAME CAR AT METRES SPEED",
                "put a driverless garage car NAME on the road METRES ahead of AT (player, oil, bolt or a path), "
                "rolling the player's way at SPEED m/s",
                5, 5, placeCar});
  registry.add({"car-state", "NAME", "print a car's speed (m/s), heading (degrees), body height and whether it is struck",
                1, 1, printState});
  // The optional third argument is the time-out that waitCar reads at index 2.
  registry.add({"wait-car", "NAME KEY<V|KEY>V|KEY=V [S]", "advance frames until the car's state holds the condition",
                2, 3, waitCar});
}

}  // namespace cityrace
