#pragma once
// One colour swatch of the car chooser's colour panel: the colour, its smoothness shown as the
// opacity of a second image, and a selection mark with a larger scale while selected.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

namespace kit {
class CarColorPreset;
}

namespace menus {

class ColorPresentUI final : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Image> MainColorImage;
  engine::Ref<engine::ui::Image> SmoothnessImage;
  engine::Ref<engine::SceneObject> SelectedObject;
  float MaxSmoothness = 0.7f;  // opacity of SmoothnessImage at smoothness 1
  float InSelectScale = 1.2f;
  float InDeselectScale = 0.8f;

  void InitColor(const kit::CarColorPreset& color);
  void SelectColor(bool select);
  // The button on the swatch's own object (nullptr when it has none).
  engine::ui::Button* GetButton() const;
};

}  // namespace menus
