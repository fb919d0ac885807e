#pragma once
// The character carousel: a row of cards moved one card width (478 units) per press. A press sets
// the target x and its direction's flag; every physics step eases the row a fraction
// min(1, speed x step) of the way to the target, and the row's position decides which arrow can be
// pressed.
#include "arcade/animation/Carousel.h"

namespace arcade {

class SlideCharactor final : public Carousel {
 public:
  static constexpr float cardWidth = 478.0f;
  // Past these local x values the row is at one of its ends.
  static constexpr float firstCardX = 900.0f;
  static constexpr float lastCardX = -3250.0f;

  float speed = 5.0f;
  float direction = cardWidth;  // the target local x
  bool _isSlideRight = false;
  bool _isSlideLeft = false;

  void awake() override;
  void fixedUpdate() override;
  void OnRight() override;
  void OnLeft() override;

 private:
  void slideTowardsTarget(engine::Transform& placed);
};

}  // namespace arcade
