/*
 * Reads the current race's player car anew on each call, so a change of car needs no notice here.
 * The texts are refreshed at intervals to spare work, the needle on each update, and nothing is
 * touched while there is no car.
 */
#include "race/hud/CarStateUI.h"

#include <cmath>
#include <cstdio>

#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/kit/CarController.h"
#include "platform/kit/RaceState.h"

namespace race {

std::string CarStateUI::speedText(float kmh) {
  char digits[24];
  // lround gives a long, hence %ld: 99.6 becomes "100".
  std::snprintf(digits, sizeof digits, "%03ld", std::lround(kmh));
  return digits;
}

kit::CarController* CarStateUI::SelectedCar() {
  const kit::RaceState* race = kit::currentRace();
  return race != nullptr ? race->playerCar().get() : nullptr;
}

void CarStateUI::update() {
  if (SelectedCar() == nullptr) return;
  // With UpdateFrameCount 3, three frames count up and the fourth refreshes the texts.
  if (CurrentFrame < UpdateFrameCount) {
    ++CurrentFrame;
  } else {
    UpdateGamePanel();
    CurrentFrame = 0;
  }
  UpdateArrow();
}

void CarStateUI::UpdateGamePanel() {
  const kit::CarController* car = SelectedCar();
  if (car == nullptr) return;
  if (engine::ui::Text* speed = SpeedText.get()) speed->setText(speedText(car->speedKmh()));
  if (engine::ui::Text* gear = CurrentGearText.get()) gear->setText(std::to_string(car->currentGear()));
}

void CarStateUI::UpdateArrow() {
  const kit::CarController* car = SelectedCar();
  engine::ui::RectTransform* arrow = TahometerArrow.get();
  if (car == nullptr || arrow == nullptr) return;
  // A car without a rev limit set keeps the needle at rest rather than dividing by zero.
  const float share = car->maxRpm() > 0.0f ? car->engineRpm() / car->maxRpm() : 0.0f;
  // At half the maximum revolutions the default angles give -157.5 degrees. The share is not
  // clamped, so revolutions above the maximum turn the needle past MaxArrowAngle.
  const float angle = MinArrowAngle + share * (MaxArrowAngle - MinArrowAngle);
  arrow->transform().setLocalEulerAngles({0.0f, 0.0f, angle});
}

}  // namespace race
