#pragma once
// Shows the value of the slider on its own scene object in a text, every frame.
#include <string>

#include "platform/engine/Behaviour.h"

namespace engine::ui {
class Text;
}

namespace menus {

// The value as a decimal number, up to 7 significant digits: "0.5", "80", "0.3333333".
std::string decimalText(float value);

class SpecificationSlider final : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Text> sliderText;

  void update() override;
};

}  // namespace menus
