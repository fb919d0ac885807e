/*
 * Fills and marks one swatch, leaving out each image or mark that is not set.
 */
#include "menus/ColorPresentUI.h"

#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/kit/CarColorPreset.h"

namespace menus {

void ColorPresentUI::InitColor(const kit::CarColorPreset& color) {
  if (engine::ui::Image* main = MainColorImage.get()) main->setColor(color.Color());
  // Smoothness 0.5 with the default MaxSmoothness of 0.7 gives an opacity of 0.35.
  if (engine::ui::Image* smoothness = SmoothnessImage.get()) smoothness->setAlpha(color.Smoothness() * MaxSmoothness);
}

void ColorPresentUI::SelectColor(bool select) {
  if (engine::SceneObject* mark = SelectedObject.get()) mark->setActive(select);
  // The scale is set outright, not multiplied, so repeated calls do not add up.
  const float scale = select ? InSelectScale : InDeselectScale;
  transform().setLocalScale({scale, scale, scale});
}

engine::ui::Button* ColorPresentUI::GetButton() const { return getComponent<engine::ui::Button>(); }

}  // namespace menus
