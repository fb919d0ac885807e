/*
 * Creates the spawner and the controller in one step and fills them in a second, since the display
 * they are wired to does not exist yet at the first. RaceCars carries the refs between the steps.
 * setUpRaceCars dereferences both, so it must be given the result of createRaceCars while those
 * objects are alive.
 */
#include "content/city-race/RaceCars.h"

#include "arcade/spawner/TrafficVehicleController.h"
#include "content/cars/GarageCars.h"
#include "content/city-race/hud/RaceHud.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/BindClick.h"
#include "platform/kit/TemplateLibrary.h"
#include "platform/kit/TrackBuilder.h"
#include "platform/kit/WorldLoading.h"
#include "race/GameController.h"

namespace cityrace {
namespace {

using arcade::TrafficVehicleController;

// Copies the display's refs into the spawner, so the display has to be built by now.
void wireHud(TrafficVehicleController& spawner, const RaceHud& hud) {
  spawner.BulletFire = hud.BulletFire;
  spawner.MissileFire = hud.MissileFire;
  spawner.LightBolt = hud.LightBolt;
  spawner.LightBolt1 = hud.LightBolt1;
  spawner.LightBolt2 = hud.LightBolt2;
  spawner.Nos = hud.Nos;
  spawner.oilSpillButton = hud.oilSpillButton;
  spawner.shield = hud.shield;
  spawner.Gosht = hud.Gosht;
  spawner.missileNotificationText = hud.missileNotificationText;
  spawner.Playbutton = hud.Playbutton;
  spawner.playIcon = hud.playIcon;
  spawner.pauseIcon = hud.pauseIcon;
  spawner.CameraTarget = hud.CameraTarget;
}

void wirePause(TrafficVehicleController& spawner, const RaceHud& hud) {
  // Each click handler keeps its own copy of this ref and tests it when pressed, so a press does
  // nothing if the pop-up is not there.
  const engine::Ref<engine::SceneObject> popup = hud.pausePopup;
  engine::ui::bindClick(hud.pauseButton, spawner, [popup](TrafficVehicleController& self) {
    if (popup) self.OnBack(*popup);
  });
  engine::ui::bindClick(hud.pausePopupClose, spawner, [popup](TrafficVehicleController& self) {
    if (popup) self.OnCross(*popup);
  });
  // The pop-up's own resume starts the clock again; the spawner must know, or its next press
  // would resume a running race instead of pausing it.
  engine::ui::bindClick(hud.resumeButton, spawner, [popup](TrafficVehicleController& self) {
    if (popup && !self.Ispause) self.OnBack(*popup);
  });
}

}  // namespace

RaceCars createRaceCars(engine::Engine& engine) {
  // Done before the controller exists, so it cannot find cars left over from another race.
  kit::WorldLoading::clear();
  RaceCars cars;
  cars.spawner = engine.createObject("CarSpawner").addComponent<TrafficVehicleController>();
  cars.controller = engine.createObject("GameController").addComponent<race::GameController>();
  return cars;
}

void setUpRaceCars(const RaceCars& cars, const kit::BuiltTrack& built, const RaceHud& hud) {
  TrafficVehicleController& spawner = *cars.spawner;
  race::GameController& controller = *cars.controller;
  // Both lists are filled in the same order, so an index means the same grid slot to the spawner
  // and to the controller.
  for (engine::Transform* slot : built.gridSlots) {
    spawner.SpawnPoint.emplace_back(*slot);
    controller.CarPositions.emplace_back(*slot);
  }
  for (const std::string& name : garagecars::garageCarNames()) {
    engine::SceneObject* carTemplate = kit::TemplateLibrary::find(name);
    // A car without a template leaves an empty ref in its place, so the list stays in step with
    // garageCarNames: if the third is not found, the fourth is still at index 3.
    spawner.vehilesTemplate.emplace_back(carTemplate != nullptr ? carTemplate->ref() : engine::Ref<engine::SceneObject>());
  }
  wireHud(spawner, hud);
  wirePause(spawner, hud);
}

}  // namespace cityrace
