/*
 * Presses only record a target; the movement happens in the physics step, which moves the row
 * first and then sets the arrows from its new position. Nothing here lowers the slide flags, so
 * the comparison with the target decides whether the row still moves.
 */
#include "arcade/animation/SlideCharactor.h"

#include <algorithm>

#include <glm/common.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace arcade {

void SlideCharactor::awake() {
  speed = 5.0f;
  direction = cardWidth;
}

void SlideCharactor::OnRight() {
  engine::Transform* placed = row();
  if (placed == nullptr) return;
  setPressable(left, true);
  _isSlideRight = true;
  // Measured from where the row is now, even in mid-slide: at x 200 the target becomes -278.
  direction = placed->localPosition().x - cardWidth;
}

void SlideCharactor::OnLeft() {
  engine::Transform* placed = row();
  if (placed == nullptr) return;
  setPressable(right, true);
  _isSlideLeft = true;
  direction = placed->localPosition().x + cardWidth;
}

void SlideCharactor::fixedUpdate() {
  engine::Transform* placed = row();
  if (placed == nullptr) return;
  slideTowardsTarget(*placed);
  const float x = placed->localPosition().x;
  // Between the two limits neither test holds, and the arrows are left as they are.
  if (x < lastCardX) allowOnly(left, right);
  if (x > firstCardX) allowOnly(right, left);
}

void SlideCharactor::slideTowardsTarget(engine::Transform& placed) {
  const glm::vec3 at = placed.localPosition();
  const bool slidingRight = _isSlideRight && at.x > direction;
  const bool slidingLeft = _isSlideLeft && at.x < direction;
  if (!slidingRight && !slidingLeft) return;
  // At speed 5 a 0.02 s step covers a tenth of the remaining distance; the cap at 1 keeps a long
  // step from overshooting.
  const float fraction = std::min(1.0f, speed * engine().time().deltaTime());
  placed.setLocalPosition(glm::mix(at, glm::vec3(direction, at.y, at.z), fraction));
  if (slidingLeft && placed.localPosition().x < firstCardX) setPressable(right, false);
}

}  // namespace arcade
