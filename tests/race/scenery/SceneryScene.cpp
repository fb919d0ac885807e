/*
 * Builds the zones and cars of a scenery test and moves the cars between them. Zones stand on the
 * x axis at z = 0 and cars wait far behind it, so entering or leaving a trigger is just a change
 * of position. Physics notices the change only when the engine steps, so the drive helpers set the
 * position first and then run frames.
 */
#include "tests/race/scenery/SceneryScene.h"

#include <algorithm>

#include "foundation/PreferenceKeys.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/kit/AiDriver.h"
#include "platform/kit/CarController.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/rooms/views/NetworkTransformSync.h"

namespace scenerytest {
namespace {
// A zone reaches 2 units to each side of its centre, so 50 units along z keeps a parked car clear
// of it whatever its x.
constexpr glm::vec3 park{0.0f, 0.0f, -50.0f};
}

void SceneryScene::frames(int count) {
  for (int i = 0; i < count; ++i) engine.step(kStep);
}

void SceneryScene::setSinglePlayer(bool singlePlayer) {
  engine.preferences().setString(foundation::keys::Singleplayer,
                                   singlePlayer ? foundation::keys::singlePlayerMode : foundation::keys::multiplayerMode);
}

engine::SceneObject& SceneryScene::zone(const std::string& name, float x) {
  engine::SceneObject& object = engine.createObject(name);
  object.transform().setPosition({x, 0.0f, 0.0f});
  auto& box = object.addComponent<physics::BoxCollider>();
  box.size = glm::vec3(4.0f);
  box.isTrigger = true;
  return object;
}

engine::SceneObject& SceneryScene::car(const std::string& name, float mass, bool racingCar) {
  engine::SceneObject& object = engine.createObject(name);
  if (racingCar) object.setTag("Collider");
  object.transform().setPosition(park);
  auto& body = object.addComponent<physics::Rigidbody>();
  // A kinematic body stays where it is put, which lets the helpers place the car instead of
  // driving it.
  body.setKinematic(true);
  body.setUseGravity(false);
  body.setMass(mass);
  object.addComponent<physics::BoxCollider>().isTrigger = true;
  object.addComponent<kit::CarController>();
  object.addComponent<rooms::views::NetworkTransformSync>();
  engine.createObject(name + " driver", &object.transform()).addComponent<kit::AiDriver>();
  return object;
}

void SceneryScene::driveIn(engine::SceneObject& car, float x) {
  car.transform().setPosition({x, 0.0f, 0.0f});
  frames(2);
}

void SceneryScene::driveOut(engine::SceneObject& car) {
  car.transform().setPosition(park);
  // One step is enough for the zones to see that the car has gone.
  frames(1);
}

int SceneryScene::logged(const std::string& text) {
  const auto& lines = engine.log().capture().entries();
  // Entries of every level count, but the whole text must match; a longer line that contains it
  // does not.
  return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const engine::LogEntry& e) { return e.text == text; }));
}

}  // namespace scenerytest
