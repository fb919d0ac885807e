#include "arcade/animation/SlideCharactor.h"

#include <algorithm>

#include <glm/common.hpp>

#include "arcade/animation/ArrowButtons.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/RectTransform.h"

namespace arcade {

void SlideCharactor::awake() {
  speed = 5.0f;
  direction = cardWidth;
}

void SlideCharactor::OnRight() {
  engine::ui::RectTransform* row = charactorSlider.get();
  if (row == nullptr) return;
  setPressable(left, true);
  _isSlideRight = true;
  direction = row->transform().localPosition().x - cardWidth;
}

void SlideCharactor::OnLeft() {
  engine::ui::RectTransform* row = charactorSlider.get();
  if (row == nullptr) return;
  setPressable(right, true);
  _isSlideLeft = true;
  direction = row->transform().localPosition().x + cardWidth;
}

void SlideCharactor::fixedUpdate() {
  engine::ui::RectTransform* row = charactorSlider.get();
  if (row == nullptr) return;
  engine::Transform& placed = row->transform();
  slideTowardsTarget(placed);
  const float x = placed.localPosition().x;
  if (x < lastCardX) {
    allowOnly(left, right);
  }
  if (x > firstCardX) {
    allowOnly(right, left);
  }
}

void SlideCharactor::slideTowardsTarget(engine::Transform& row) {
  const glm::vec3 at = row.localPosition();
  const bool slidingRight = _isSlideRight && at.x > direction;
  const bool slidingLeft = _isSlideLeft && at.x < direction;
  if (!slidingRight && !slidingLeft) return;
  const float fraction = std::min(1.0f, speed * engine().time().deltaTime());
  row.setLocalPosition(glm::mix(at, glm::vec3(direction, at.y, at.z), fraction));
  if (slidingLeft && row.localPosition().x < firstCardX) setPressable(right, false);
}

}  // namespace arcade
