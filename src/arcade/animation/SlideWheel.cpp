#include "arcade/animation/SlideWheel.h"

#include "arcade/animation/ArrowButtons.h"
#include "platform/engine/Transform.h"
#include "platform/engine/tween/Tween.h"
#include "platform/engine/ui/RectTransform.h"

namespace arcade {

void SlideWheel::OnRight() { slideTo(secondStopX); }

void SlideWheel::OnLeft() { slideTo(firstStopX); }

void SlideWheel::slideTo(float x) {
  if (engine::ui::RectTransform* strip = charactorSlider.get())
    engine::tween::moveLocalX(strip->transform(), x, slideSeconds).ease(engine::tween::Ease::Spring);
}

void SlideWheel::fixedUpdate() {
  engine::ui::RectTransform* strip = charactorSlider.get();
  if (strip == nullptr) return;
  const float x = strip->transform().localPosition().x;
  if (x < leftFirstStopX) {
    allowOnly(left, right);
  }
  if (x > nearFirstStopX) {
    allowOnly(right, left);
  }
}

}  // namespace arcade
