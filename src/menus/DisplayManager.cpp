/*
 * Connects three sliders to three static values: a slider change calls its own handler, and the
 * handlers go through Store, which keeps and logs the number. Values are written on a change, so a
 * slider left alone leaves its stored value as it was.
 */
#include "menus/DisplayManager.h"

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/ui/Slider.h"

namespace menus {

void DisplayManager::start() {
  engine().log().info("abc " + name());
  const engine::Ref<DisplayManager> self(*this);
  const auto wire = [&self](const engine::Ref<engine::ui::Slider>& slider, void (DisplayManager::*change)()) {
    if (engine::ui::Slider* present = slider.get()) {
      // The listener copies the reference and the member pointer, because wire and the local self
      // are gone once start() returns.
      present->onValueChanged().addListener([self, change](float) {
        if (DisplayManager* manager = self.get()) (manager->*change)();
      });
    }
  };
  wire(mainSlider, &DisplayManager::ValueChangeCheck);
  wire(tintSlider, &DisplayManager::ValueChangeTint);
  wire(ContSlider, &DisplayManager::ValueChangeContrast);
}

void DisplayManager::ValueChangeCheck() { Store(mainSlider, Slidervalue); }

void DisplayManager::ValueChangeTint() { Store(tintSlider, TintSlidervalue); }

void DisplayManager::ValueChangeContrast() { Store(ContSlider, ContSlidervalue); }

void DisplayManager::Store(const engine::Ref<engine::ui::Slider>& slider, int& value) {
  const engine::ui::Slider* present = slider.get();
  if (present == nullptr) return;
  value = static_cast<int>(present->value());  // truncates toward zero: -3.7 gives -3
  engine().log().info(std::to_string(value));
}

}  // namespace menus
