#pragma once
// The wheel carousel: a strip with two stops. The right arrow springs it to local x -482 in half a
// second, the left one back to 0; every physics step the strip's position decides which arrow can
// be pressed (between the stops the left one is off).
#include "arcade/animation/Carousel.h"

namespace arcade {

class SlideWheel final : public Carousel {
 public:
  static constexpr float firstStopX = 0.0f;
  static constexpr float secondStopX = -482.0f;
  static constexpr float slideSeconds = 0.5f;
  // Past these local x values the strip counts as away from the first stop / near it.
  static constexpr float leftFirstStopX = -50.0f;
  static constexpr float nearFirstStopX = -400.0f;

  void fixedUpdate() override;
  void OnRight() override;
  void OnLeft() override;

 private:
  void slideTo(float x);
};

}  // namespace arcade
