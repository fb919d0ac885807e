#pragma once
// The player car's gauges on the heads-up display: speed (km/h, at least three digits) and gear,
// refreshed every UpdateFrameCount + 1 frames, and the rev-counter needle, turned every frame.
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace engine::ui {
class RectTransform;
class Text;
}  // namespace engine::ui

namespace kit {
class CarController;
}

namespace race {

class CarStateUI final : public engine::Behaviour {
 public:
  int UpdateFrameCount = 3;
  int CurrentFrame = 0;
  engine::Ref<engine::ui::Text> SpeedText;
  engine::Ref<engine::ui::Text> CurrentGearText;
  engine::Ref<engine::ui::RectTransform> TahometerArrow;
  float MinArrowAngle = 0.0f;     // degrees at rest
  float MaxArrowAngle = -315.0f;  // degrees at the car's maximum revolutions

  // The speed as the panel shows it: rounded to whole km/h, at least three digits ("007").
  static std::string speedText(float kmh);

  void UpdateGamePanel();
  void UpdateArrow();

  void update() override;

 private:
  static kit::CarController* SelectedCar();
};

}  // namespace race
