#pragma once
// A value between a minimum and a maximum, set by dragging along the slider's rectangle or by code.
// The value is always clamped to the range (and rounded with wholeNumbers); a change notifies
// onValueChanged once, only when the value really changes.
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/Selectable.h"

namespace engine::ui {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider final : public Selectable {
 public:
  float minValue() const noexcept { return min_; }
  float maxValue() const noexcept { return max_; }
  // A new range re-clamps the value (notifying when it moves).
  void setMinValue(float value);
  void setMaxValue(float value);
  bool wholeNumbers() const noexcept { return wholeNumbers_; }
  void setWholeNumbers(bool whole);
  SliderDirection direction() const noexcept { return direction_; }
  void setDirection(SliderDirection direction) noexcept { direction_ = direction; }

  float value() const noexcept { return value_; }
  void setValue(float value) { assign(value, true); }
  void setValueWithoutNotify(float value) { assign(value, false); }
  // 0 at the minimum, 1 at the maximum (0 when the range is empty).
  float normalizedValue() const noexcept;
  void setNormalizedValue(float normalized);

  Event<float>& onValueChanged() noexcept { return onValueChanged_; }

 protected:
  bool handlesOwn(PointerAction action) const override;
  void handleOwn(PointerAction action, const PointerEvent& event, EventSystem& events) override;

 private:
  void assign(float value, bool notify);
  float valid(float value) const noexcept;

  float min_ = 0.0f;
  float max_ = 1.0f;
  float value_ = 0.0f;
  bool wholeNumbers_ = false;
  SliderDirection direction_ = SliderDirection::LeftToRight;
  Event<float> onValueChanged_;
};

}  // namespace engine::ui
