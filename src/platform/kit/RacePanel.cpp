/*
 * Copies the player's car's figures into up to three texts per frame, skipping a text that is not
 * set; without a race or player car the old texts stay.
 */
#include "platform/kit/RacePanel.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/ui/Text.h"
#include "platform/kit/CarController.h"
#include "platform/kit/RaceState.h"

namespace kit {

void RacePanel::lateUpdate() {
  RaceState* race = currentRace();
  CarController* car = race != nullptr ? race->playerCar().get() : nullptr;
  if (car == nullptr) return;
  const CarPositioning& positioning = car->positioning();
  if (engine::ui::Text* text = positionText.get()) {
    text->setText(std::to_string(positioning.racePosition()) + "/" + std::to_string(race->allCars().size()));
  }
  if (engine::ui::Text* text = lapText.get()) {
    // After the last lap lapsCompleted() + 1 would pass the total: with 3 laps done of 3, min(4,
    // 3) keeps "Lap 3/3".
    text->setText("Lap " + std::to_string(std::min(positioning.lapsCompleted() + 1, laps)) + "/" + std::to_string(laps));
  }
  if (engine::ui::Text* text = speedText.get()) {
    text->setText(std::to_string(static_cast<int>(std::lround(car->speedKmh()))) + " km/h");
  }
}

}  // namespace kit
