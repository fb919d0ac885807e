/*
 * Each frame, reads the slider on the same scene object and writes its value as a short decimal
 * into the linked text.
 */
#include "menus/garage/SpecificationSlider.h"

#include <cstdio>

#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"

namespace menus {

std::string decimalText(float value) {
  char buffer[32];
  // %.7g drops trailing zeros, so 80.0 prints as 80; values from ten million up switch to exponent
  // form, as in 1e+07.
  std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
  return buffer;
}

void SpecificationSlider::update() {
  const auto* slider = getComponent<engine::ui::Slider>();
  if (slider != nullptr && sliderText) sliderText->setText(decimalText(slider->value()));
}

}  // namespace menus
