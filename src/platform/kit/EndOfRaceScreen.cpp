/*
 * Shows the results when the race ends, pays the player and records the race. start() hides the
 * panel, sets the clock following the race and subscribes to its end; onEndGame() then fills the
 * panel and settles the money once. results() builds the text from the cars' current state, so it
 * can also be asked for while cars are still driving.
 */
#include "platform/kit/EndOfRaceScreen.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/ui/Text.h"
#include "platform/kit/CarController.h"
#include "platform/kit/PlayerProfile.h"
#include "platform/kit/RaceEntity.h"
#include "platform/kit/RaceState.h"
#include "platform/kit/TimeText.h"
#include "platform/kit/WorldLoading.h"

namespace kit {

void EndOfRaceScreen::start() {
  if (engine::SceneObject* shownPanel = panel.get()) shownPanel->setActive(false);
  RaceState* race = currentRace();
  // Without a race there is nothing to follow, and the panel simply stays hidden.
  if (race == nullptr) return;
  clock_.follow(*race, engine());
  endWatch_ = race->endGameAction().subscribe([this] { onEndGame(); });
}

std::string EndOfRaceScreen::results() const {
  RaceState* race = currentRace();
  if (race == nullptr) return {};
  const std::vector<CarController*> cars = carsInRaceOrder(*race);
  std::string lines;
  for (std::size_t i = 0; i < cars.size(); ++i) {
    const CarController& car = *cars[i];
    const CarPositioning& positioning = car.positioning();
    // The lap shown is the one being driven: with 1 lap completed it reads "lap 2". A finished car
    // gets a time only if it completed the race.
    const std::string time = !positioning.isFinished()  ? "lap " + std::to_string(positioning.lapsCompleted() + 1)
                             : positioning.completedRace() ? timeToText(clock_.raceTime(car))
                                                           : "not finished";
    lines += (lines.empty() ? "" : "\n") + std::to_string(i + 1) + ". " + car.playerName + " " + time;
  }
  return lines;
}

void EndOfRaceScreen::onEndGame() {
  // Guards the payment and the record as well as the panel: a second end signal must not pay
  // again.
  if (shown_) return;
  shown_ = true;
  if (engine::SceneObject* shownPanel = panel.get()) shownPanel->setActive(true);
  if (engine::ui::Text* text = resultsText.get()) text->setText(results());
  RaceState* race = currentRace();
  CarController* player = race != nullptr ? race->playerCar().get() : nullptr;
  if (player == nullptr) return;
  const CarPositioning& positioning = player->positioning();
  // Keeps the index inside the four rewards: place 6 becomes 4 and pays 100. A player who did not
  // complete the race gets 0 at any place.
  const int place = std::clamp(positioning.racePosition(), 1, 4);
  const int reward = positioning.completedRace() ? rewards[place - 1] : 0;
  PlayerProfile::addMoney(reward);
  const CarPreset* car = WorldLoading::playerCar();
  const TrackPreset* track = WorldLoading::loadingTrack();
  // The car's caption is preferred; without a chosen car the player's name stands in. Negative
  // progress is recorded as 0.
  PlayerProfile::recordRace(car != nullptr ? car->caption : player->playerName, track != nullptr ? track->objectName : "",
                            reward, clock_.raceTime(*player), std::max(positioning.progress(), 0.0f),
                            positioning.completedRace());
}

}  // namespace kit
