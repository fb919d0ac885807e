/*
 * Sets up the local player's car in one pass from awake(): picks a vehicle number, spawns that
 * template locally or through the room, then ties camera, speedometer, extras and weapon buttons
 * to the new car. The single-player preference chooses the path. Both spawn functions store the
 * car in vehicle and report success; later steps dereference vehicle unchecked, so a failed spawn
 * has to end the set-up.
 */
#include "arcade/spawner/TrafficVehicleController.h"

#include <functional>
#include <string>

#include "arcade/weapons/PlayerWeapon.h"
#include "foundation/PreferenceKeys.h"
#include "menus/garage/CarSelectionController.h"
#include "platform/engine/ui/BindClick.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/Button.h"
#include "platform/kit/CarController.h"
#include "platform/kit/RaceCamera.h"
#include "platform/physics/Rigidbody.h"
#include "race/RoomRace.h"
#include "race/hud/Speedometer.h"

namespace arcade {
namespace {

namespace keys = foundation::keys;

// The weapon stays disabled until "GO!": a button pressed before then does nothing.
template <class Action>
auto onceStarted(Action action) {
  // The enabled test runs at each press, not at binding, so buttons bound during awake() start
  // working once the weapon is switched on.
  return [action](PlayerWeapon& weapon) {
    if (weapon.enabled()) std::invoke(action, weapon);
  };
}

}  // namespace

void TrafficVehicleController::awake() {
  Ispause = true;
  PlayerInstantiate();
}

// With several entries the last one iterated decides; with none VehicleNo keeps its value. Numbers
// 0 to 4 pass through and the rest become 5: 3 gives 3, while 7 or -1 gives 5.
void TrafficVehicleController::chooseVehicleNo() {
  for (const auto& [key, number] : menus::CarSelectionController::numberNames) {
    VehicleNo = (number >= 0 && number <= 4) ? number : 5;
  }
}

void TrafficVehicleController::PlayerInstantiate() {
  chooseVehicleNo();
  if (engine().preferences().getString(keys::Singleplayer) == keys::singlePlayerMode) {
    if (!spawnSinglePlayer()) return;
    pointSpeedometer();
    followWithCamera();
    if (PlayerWeapon* found = vehicle->getComponent<PlayerWeapon>()) bindButtons(*found);
    fitExtras();
    return;
  }
  if (!spawnInRoom()) return;
  fitExtras();
  followWithCamera();
  if (PlayerWeapon* found = weapon()) bindButtons(*found);
  pointSpeedometer();
  setDrivers(true);
}

bool TrafficVehicleController::spawnSinglePlayer() {
  const std::size_t number = static_cast<std::size_t>(VehicleNo);
  if (number >= vehilesTemplate.size() || !vehilesTemplate[number] || SpawnPoint.empty() || !SpawnPoint[0]) {
    engine().log().error("the car spawner has no template for vehicle " + std::to_string(VehicleNo) +
                         " or no start");
    return false;
  }
  const engine::Transform& start = *SpawnPoint[0];
  engine::SceneObject& car = engine().instantiate(*vehilesTemplate[number], start.position(), start.rotation());
  // Replaces whatever scale the clone took from its template.
  car.transform().setLocalScale({1.0f, 1.0f, 1.0f});
  vehicle = car.ref();
  return true;
}

bool TrafficVehicleController::spawnInRoom() {
  race::RoomRace* room = race::currentRoom();
  const std::size_t number = static_cast<std::size_t>(VehicleNo);
  if (room == nullptr || number >= vehilesTemplate.size() || !vehilesTemplate[number]) {
    engine().log().error("the room race has no room or no template for vehicle " + std::to_string(VehicleNo));
    return false;
  }
  // With exactly two actors present the first start moves one unit along world x before it is read
  // below, so actor 1 spawns shifted and actor 2, who uses SpawnPoint[1], does not.
  if (room->actorNumbers().size() == 2 && !SpawnPoint.empty() && SpawnPoint[0]) {
    SpawnPoint[0]->setPosition(SpawnPoint[0]->position() + glm::vec3{1.0f, 0.0f, 0.0f});
  }
  // Actor 1 maps to slot 0 and actor 3 to slot 2; a number below 1 gives a negative slot, which
  // must be rejected before the cast to an unsigned index.
  const int slot = room->localActorNumber() - 1;
  if (slot < 0 || static_cast<std::size_t>(slot) >= SpawnPoint.size() || !SpawnPoint[static_cast<std::size_t>(slot)]) {
    engine().log().error("the room race has no start for actor " + std::to_string(room->localActorNumber()));
    return false;
  }
  const engine::Transform& start = *SpawnPoint[static_cast<std::size_t>(slot)];
  // The room gets the template's name, not the object, and can return no car; vehicle then stays
  // as it was.
  engine::SceneObject* car = room->instantiateCar(vehilesTemplate[number]->name(), start.position(), start.rotation());
  if (car == nullptr) return false;
  car->transform().setLocalScale({1.0f, 1.0f, 1.0f});
  vehicle = car->ref();
  return true;
}

void TrafficVehicleController::followWithCamera() {
  kit::RaceCamera* camera = CameraTarget ? CameraTarget->getComponent<kit::RaceCamera>() : nullptr;
  kit::CarController* car = vehicle->getComponent<kit::CarController>();
  if (camera && car) camera->target = engine::Ref<kit::CarController>(car);
}

void TrafficVehicleController::pointSpeedometer() {
  // The target is static, so a car without a rigid body leaves the speedometer on its previous
  // one.
  if (auto* body = vehicle->getComponent<physics::Rigidbody>()) race::Speedometer::target = engine::Ref<physics::Rigidbody>(body);
}

void TrafficVehicleController::bindButtons(PlayerWeapon& weapon) {
  engine::ui::bindClick(Gosht, weapon, onceStarted(&PlayerWeapon::GhostPower));
  for (const auto* bolt : {&LightBolt, &LightBolt1, &LightBolt2}) {
    engine::ui::bindClick(*bolt, weapon, onceStarted(&PlayerWeapon::LightBolt));
  }
  engine::ui::bindClick(Nos, weapon, onceStarted(&PlayerWeapon::NosPower));
  engine::ui::bindClick(oilSpillButton, weapon, onceStarted(&PlayerWeapon::OilSpil));
  engine::ui::bindClick(BulletFire, weapon, onceStarted(&PlayerWeapon::Fire));
  engine::ui::bindClick(shield, weapon, onceStarted(&PlayerWeapon::shield));
  engine::ui::bindClick(MissileFire, weapon, onceStarted(&PlayerWeapon::OnMissileClik));
}

PlayerWeapon* TrafficVehicleController::weapon() const {
  return vehicle ? vehicle->getComponentInChildren<PlayerWeapon>(true) : nullptr;
}

}  // namespace arcade
