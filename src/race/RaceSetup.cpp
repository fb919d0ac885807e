/*
 * Checks a race choice against the kit's settings, stores it where the scene being loaded picks it
 * up, and renders the choices and the running race as text lines. Opening a race validates first,
 * then hands over and starts the load last, since the new scene's controller decides its set-up
 * from the hand-over when it is created. The one lasting state here is the copied track preset,
 * which the world loading is given by pointer.
 */
#include "race/RaceSetup.h"

#include <cmath>
#include <memory>

#include "platform/engine/Engine.h"
#include "platform/kit/CarController.h"
#include "platform/kit/Drivers.h"
#include "platform/kit/KitSettings.h"
#include "platform/kit/LoadingScreen.h"
#include "platform/kit/RaceEntity.h"
#include "platform/kit/WorldLoading.h"
#include "race/GameController.h"
#include "race/laps/LapState.h"

namespace race {
namespace {

// The handed-over track with the asked-for number of rivals; lives until the next choice.
std::unique_ptr<kit::TrackPreset>& chosenTrack() {
  static std::unique_ptr<kit::TrackPreset> track;
  return track;
}

std::string inQuotes(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

// The checks on names and counts come before the first setter, so a refused choice leaves the
// previous hand-over as it was. A failed loadTrack is reported after the setters have run, so the
// hand-over has changed by then.
std::optional<std::string> openKitRace(const RaceSetupChoice& choice) {
  const kit::KitSettings& settings = kit::KitSettings::get();
  if (settings.cars().empty() || kit::KitSettings::game().Tracks.empty()) return "the settings offer no car or no track";
  const kit::CarPreset* car = choice.car.empty() ? settings.cars().front().get() : settings.findCar(choice.car);
  if (car == nullptr) return "no car " + inQuotes(choice.car) + " (race-setup list shows them)";
  const kit::TrackPreset* track = choice.track.empty() ? kit::KitSettings::game().Tracks.front() : settings.findTrack(choice.track);
  if (track == nullptr) return "no track " + inQuotes(choice.track) + " (race-setup list shows them)";
  const int rivals = choice.rivals.value_or(defaultRivals);
  if (rivals < 0) return "the number of rivals cannot be negative";

  // The copy is changed rather than the settings' preset, so the asked-for rivals do not become
  // that track's own count for later races. Assigning here destroys the previous copy, and
  // pointers to it end with this line.
  chosenTrack() = std::make_unique<kit::TrackPreset>(*track);
  chosenTrack()->aiCount = rivals;
  kit::WorldLoading::setMultiplayer(false);
  kit::WorldLoading::setPlayerCar(car);
  kit::WorldLoading::setLoadingTrack(chosenTrack().get());
  kit::DrivingOptions::aiDrivesPlayerCar = choice.aiDrivesPlayer;
  if (!kit::LoadingScreen::instance().loadTrack(*chosenTrack())) return "the track's scenes cannot be loaded";
  return std::nullopt;
}

std::vector<std::string> raceChoices() {
  const kit::KitSettings& settings = kit::KitSettings::get();
  std::vector<std::string> lines;
  for (const auto& car : settings.cars()) lines.push_back("car " + inQuotes(car->caption));
  for (const kit::TrackPreset* track : kit::KitSettings::game().Tracks) {
    lines.push_back("track " + inQuotes(track->objectName) + " scene=" + track->sceneName +
                    " regime=" + (track->regime != nullptr ? track->regime->name : "-") +
                    " ai=" + std::to_string(track->aiCount));
  }
  return lines;
}

std::vector<std::string> raceStateLines() {
  const auto flag = [](bool value) { return value ? "1" : "0"; };
  std::vector<std::string> lines{std::string("race started=") + flag(GameController::RaceIsStarted()) +
                                 " ended=" + flag(GameController::RaceIsEnded()) +
                                 " paused=" + flag(GameController::InPause())};
  if (engine::Engine* engine = engine::Engine::current()) {
    if (std::optional<std::string> laps = lapStateLine(*engine)) lines.push_back(*laps);
  }
  // Outside a race scene the result stops at the race line and, where there is one, the laps line.
  if (!GameController::InGameScene()) return lines;
  const std::vector<engine::Ref<kit::CarController>> grid = GameController::AllCars();
  std::vector<kit::CarController*> order;
  if (GameController::RaceEntity) order = GameController::RaceEntity->order();
  // With no race entity, or one whose order is empty, the cars are listed in grid order, and
  // references to cars that are gone are dropped.
  if (order.empty()) {
    for (const auto& car : grid) {
      if (car) order.push_back(car.get());
    }
  }
  for (kit::CarController* car : order) {
    // The number after `car` is the index in AllCars, not the place in the race: a leader at index
    // 2 is printed first, as `car 2`. A car absent from that list gets the list's size.
    std::size_t slot = 0;
    while (slot < grid.size() && grid[slot].get() != car) ++slot;
    const kit::CarPositioning& positioning = car->positioning();
    lines.push_back("car " + std::to_string(slot) + " " + inQuotes(car->playerName) +
                    " position=" + std::to_string(positioning.racePosition()) +
                    " lap=" + std::to_string(positioning.lapsCompleted()) + " finished=" + flag(positioning.isFinished()) +
                    " speed=" + std::to_string(static_cast<int>(std::lround(car->speedKmh()))) +
                    " player=" + flag(car == GameController::PlayerCar()));
  }
  return lines;
}

}  // namespace race
