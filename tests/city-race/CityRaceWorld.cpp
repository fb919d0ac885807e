/*
 * Builds one race scene inside a test engine and gives tests the means to step it and look into
 * it. The constructor clears the static race and garage state, writes the garage's choice, then
 * registers and loads the scene. That static state belongs to the process, not to the object, so
 * two worlds alive at once would overwrite each other's; the destructor clears it again for the
 * next test.
 */
#include "CityRaceWorld.h"

#include "tests/city-race-hud/RaceStatics.h"

#include <sstream>

#include "content/cars/GarageCars.h"
#include "content/city-race/CityRaceScene.h"
#include "foundation/PreferenceKeys.h"
#include "foundation/SceneCatalogue.h"
#include "menus/garage/CarSelectionController.h"
#include "platform/kit/AssetFolder.h"
#include "platform/kit/CarController.h"
#include "platform/kit/KitSettings.h"
#include "platform/kit/Track.h"
#include "platform/kit/TrackPath.h"
#include "platform/kit/WorldLoading.h"
#include "race/GameController.h"
#include "race/laps/LapCheckmanager.h"
#include "race/laps/LapController.h"

namespace cityracetest {
namespace {

using menus::CarSelectionController;

// The shared flags of the race's behaviours and the garage's choice, as a fresh run has them.
void resetStatics() {
  hudtest::resetRaceStatics();
  race::LapCheckmanager::IsLapCompleted = false;
  CarSelectionController::SelectedVechile.clear();
  CarSelectionController::numberNames.clear();
  CarSelectionController::IsAddRamp = CarSelectionController::IsAddBumper = CarSelectionController::IsAddGun = false;
  kit::WorldLoading::clear();
}

}  // namespace

CityRaceWorld::CityRaceWorld(const std::string& sceneName, const GarageChoice& choice) {
  // Has to come before the choice is written below, since it empties the selected car, the number
  // table and the add-on flags.
  resetStatics();
  kit::KitSettings::get();
  garagecars::registerGarageCarTemplates(kit::assetFolder() / "garage-cars");
  namespace keys = foundation::keys;
  engine::PreferenceStore& prefs = engine.preferences();
  prefs.setString(keys::Singleplayer, keys::singlePlayerMode);
  prefs.setString(keys::SelectedToggle, choice.controlMode);
  prefs.setInt(keys::IndexRamp, 0);
  prefs.setInt(keys::IndexBumper, 0);
  CarSelectionController::SelectedVechile = choice.car;
  // Keyed by the same name as the selected car, so the number is found under the car in use.
  CarSelectionController::numberNames[choice.car] = choice.vehicleNumber;
  CarSelectionController::IsAddRamp = choice.ramp;
  CarSelectionController::IsAddBumper = choice.bumper;
  CarSelectionController::IsAddGun = choice.gun;

  // An empty scene is enough here: the lap test only waits for its name to become the active one.
  engine.scenes().registerScene(1, foundation::scenes::LeaderBoard, [](engine::Scene&) {});
  engine.scenes().registerScene(2, foundation::scenes::MainManu, [](engine::Scene&) {});
  engine.scenes().registerScene(7, sceneName, cityrace::cityRaceScene(sceneName));
  engine.scenes().loadScene(sceneName);
  engine.step(kFrame);
}

CityRaceWorld::~CityRaceWorld() {
  engine.time().setTimeScale(1.0f);
  resetStatics();
}

void CityRaceWorld::run(float seconds) {
  // Rounds to the nearest whole frame: 0.2 s gives 12.5, cut to 12 frames, while anything under
  // half a frame, zero or less runs none.
  for (int i = 0, frames = static_cast<int>(seconds / kFrame + 0.5f); i < frames; ++i) engine.step(kFrame);
}

std::string CityRaceWorld::activeScene() { return engine.scenes().activeScene().name(); }

kit::CarController* CityRaceWorld::playerCar() const { return race::GameController::PlayerCar(); }

const kit::Track* CityRaceWorld::track() const { return engine.findObjectOfType<kit::Track>(); }

// Meant for failed assertions, so a missing car or track yields a plain message instead of a null
// dereference.
std::string CityRaceWorld::whereIsTheCar() const {
  std::ostringstream where;
  const kit::CarController* car = playerCar();
  const kit::Track* circuit = track();
  if (car == nullptr || circuit == nullptr) return "no player car or no track";
  const glm::vec3 at = car->transform().position();
  const kit::TrackPath::Projection on = circuit->path().project(at);
  where << "car at (" << at.x << ", " << at.y << ", " << at.z << "), " << on.distance << " m of "
        << circuit->path().length() << " m along the lap, " << on.lateral << " m off the centre, "
        << car->speedKmh() << " km/h, laps " << race::LapController::LapCounter;
  return where.str();
}

}  // namespace cityracetest
