/*
 * Presses start a tween and return; the physics step reads the moving strip's position to set the
 * arrows.
 */
#include "arcade/animation/SlideWheel.h"

#include "platform/engine/Transform.h"
#include "platform/engine/tween/Tween.h"

namespace arcade {

void SlideWheel::OnRight() { slideTo(secondStopX); }

void SlideWheel::OnLeft() { slideTo(firstStopX); }

void SlideWheel::slideTo(float x) {
  if (engine::Transform* strip = row()) engine::tween::moveLocalX(*strip, x, slideSeconds).ease(engine::tween::Ease::Spring);
}

void SlideWheel::fixedUpdate() {
  engine::Transform* strip = row();
  if (strip == nullptr) return;
  const float x = strip->localPosition().x;
  // Between -400 and -50 both tests hold and the later one wins: at -200 right ends pressable and
  // left blocked.
  if (x < leftFirstStopX) allowOnly(left, right);
  if (x > nearFirstStopX) allowOnly(right, left);
}

}  // namespace arcade
