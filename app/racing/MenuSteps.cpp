// The self-play's way through the menus, by taps as a player goes: the dashboard's single-player
// button, the garage's car and extra, the track screen's city and track.
#include <ostream>
#include <string>

#include "RaceTape.h"
#include "SelfPlaySteps.h"
#include "TapThroughStep.h"
#include "foundation/SceneCatalogue.h"
#include "platform/engine/Engine.h"

namespace app {

SelfPlayStep singlePlayerStep() {
  return tapThroughStep("single player from the dashboard", {{"Canvas/Dashboard/SinglePlayer"}},
                        sceneIs(foundation::scenes::vehicleSelection));
}

SelfPlayStep garageStep(const PlayChoice& choice) {
  // The car strip rises for about a second before its buttons are in reach.
  std::vector<Tap> taps{{"Canvas/VehicleObj/" + choice.car, 60}};
  if (!choice.extra.empty()) taps.push_back({"Canvas/UpgradesDock/Upgrades/AddUpgrades/" + choice.extra});
  taps.push_back({"Canvas/Play"});
  return tapThroughStep("garage: " + choice.car + (choice.extra.empty() ? "" : " with " + choice.extra), std::move(taps),
                        sceneIs(foundation::scenes::track));
}

SelfPlayStep trackStep(const PlayChoice& choice, RaceTape* tape) {
  const std::string raceScene(foundation::multiplayerRaceScene(choice.city, choice.track).value_or(""));
  // A card list lays its cards out in the frames after it is shown. Only Baltimore opens a track
  // list; the other cities are raced on their one track.
  std::vector<Tap> taps{{"Canvas/Cities/Viewport/Content/" + std::to_string(choice.city), 2}};
  if (choice.city == 0) taps.push_back({"Canvas/" + choice.cityList + "/Viewport/Content/" + std::to_string(choice.track), 2});
  // The tape seeds the race as the play button opens it: the menus before (a first sign-up or a
  // remembered sign-in) leave the race the same.
  Tap play{"Canvas/Play"};
  if (tape != nullptr) play.before = [tape](SelfPlayContext& context) { tape->beforeRace(context.engine); };
  taps.push_back(std::move(play));
  return tapThroughStep("track: " + choice.cityList + " track " + std::to_string(choice.track + 1) + " (" + raceScene + ")",
                        std::move(taps), sceneIs(raceScene));
}

}  // namespace app
