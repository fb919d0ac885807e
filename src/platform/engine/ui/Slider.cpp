/*
 * Funnels each change of value, range or rounding through assign, which corrects the number with
 * valid, stores it and notifies. Pointer actions become a fraction along the rectangle and take
 * the same path through setNormalizedValue.
 */
#include "platform/engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Geometry.h"

namespace engine::ui {

float Slider::valid(float value) const noexcept {
  if (std::isnan(value)) value = min_;
  // std::clamp needs its bounds in order, so a reversed range is sorted first: with min 10 and max
  // 0, 12 becomes 10.
  value = std::clamp(value, std::min(min_, max_), std::max(min_, max_));
  return wholeNumbers_ ? std::round(value) : value;
}

void Slider::assign(float value, bool notify) {
  const float next = valid(value);
  if (next == value_) return;
  // Stored before notifying, so a listener that reads value() gets the new one.
  value_ = next;
  if (notify) onValueChanged_.invoke(value_);
}

void Slider::setMinValue(float value) {
  min_ = value;
  // Moving both ends can notify twice: from range 0..1 at value 0, a minimum of 5 gives 1, then a
  // maximum of 10 gives 5.
  assign(value_, true);
}

void Slider::setMaxValue(float value) {
  max_ = value;
  assign(value_, true);
}

void Slider::setWholeNumbers(bool whole) {
  wholeNumbers_ = whole;
  assign(value_, true);
}

float Slider::normalizedValue() const noexcept { return max_ == min_ ? 0.0f : (value_ - min_) / (max_ - min_); }

void Slider::setNormalizedValue(float normalized) { setValue(min_ + (max_ - min_) * std::clamp(normalized, 0.0f, 1.0f)); }

bool Slider::handlesOwn(PointerAction action) const { return action == PointerAction::Down || action == PointerAction::Drag; }

void Slider::handleOwn(PointerAction /*action*/, const PointerEvent& event, EventSystem& /*events*/) {
  const auto local = screenToLocal(sceneObject(), event.position);
  const Rect area = localRect(sceneObject());
  if (!local || area.width() <= 0.0f || area.height() <= 0.0f) return;
  // A point 50 into a width of 200 gives 0.25, or 0.75 from right to left; setNormalizedValue
  // clamps points beyond the edges.
  const glm::vec2 along = (*local - area.min) / area.size;
  switch (direction_) {
    case SliderDirection::LeftToRight: setNormalizedValue(along.x); break;
    case SliderDirection::RightToLeft: setNormalizedValue(1.0f - along.x); break;
    case SliderDirection::BottomToTop: setNormalizedValue(along.y); break;
    case SliderDirection::TopToBottom: setNormalizedValue(1.0f - along.y); break;
  }
}

}  // namespace engine::ui
