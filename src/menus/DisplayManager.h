#pragma once
// The display tab: three sliders for the colour grading's white-balance temperature, tint and
// contrast. Their whole-number values are kept for the rest of the process (not saved) and applied
// by every scene's display behaviour when it starts.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace engine::ui {
class Slider;
}

namespace menus {

class DisplayManager final : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Slider> mainSlider;  // white-balance temperature
  engine::Ref<engine::ui::Slider> tintSlider;
  engine::Ref<engine::ui::Slider> ContSlider;  // contrast

  // The stored values, 0 at process start.
  static inline int Slidervalue = 0;
  static inline int TintSlidervalue = 0;
  static inline int ContSlidervalue = 0;

  void start() override;

  // Each stores its slider's value, truncated toward zero.
  void ValueChangeCheck();
  void ValueChangeTint();
  void ValueChangeContrast();

 private:
  void Store(const engine::Ref<engine::ui::Slider>& slider, int& value);
};

}  // namespace menus
