#pragma once
// The wheel carousel of the menus: a strip with two stops. The right button springs it to local
// x -482 in half a second, the left one back to 0; every physics step the strip's position
// decides which button can be pressed (between the stops the left one is off).
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace engine::ui {
class Button;
class RectTransform;
}  // namespace engine::ui

namespace arcade {

class SlideWheel final : public engine::Behaviour {
 public:
  static constexpr float firstStopX = 0.0f;
  static constexpr float secondStopX = -482.0f;
  static constexpr float slideSeconds = 0.5f;
  // Past these local x values the strip counts as having left a stop.
  static constexpr float leftFirstStopX = -50.0f;
  static constexpr float nearFirstStopX = -400.0f;

  engine::Ref<engine::ui::RectTransform> charactorSlider;
  engine::Ref<engine::ui::Button> left;
  engine::Ref<engine::ui::Button> right;

  void fixedUpdate() override;

  // Wired to the right and left buttons' clicks.
  void OnRight();
  void OnLeft();

 private:
  void slideTo(float x);
};

}  // namespace arcade
