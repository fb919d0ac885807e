#pragma once
// The character carousel of the menus: a row of cards moved one card width (478 units) per press.
// A press sets the target x and the direction's flag; every physics step eases the row a fraction
// min(1, speed x step) of the way to the target, and the row's position decides which arrow
// buttons can be pressed.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace engine::ui {
class Button;
class RectTransform;
}  // namespace engine::ui

namespace arcade {

class SlideCharactor final : public engine::Behaviour {
 public:
  static constexpr float cardWidth = 478.0f;
  // Past these local x values the row is at one of its ends.
  static constexpr float firstCardX = 900.0f;
  static constexpr float lastCardX = -3250.0f;

  engine::Ref<engine::ui::RectTransform> charactorSlider;
  engine::Ref<engine::ui::Button> left;
  engine::Ref<engine::ui::Button> right;
  float speed = 5.0f;
  float direction = cardWidth;  // the target local x
  bool _isSlideRight = false;
  bool _isSlideLeft = false;

  void awake() override;
  void fixedUpdate() override;

  // Wired to the right and left buttons' clicks.
  void OnRight();
  void OnLeft();

 private:
  void slideTowardsTarget(engine::Transform& row);
};

}  // namespace arcade
