/*
 * Forwards one colour to a list of painters, skipping the references that have no painter to give.
 */
#include "menus/CarInSelectMenuTemplate.h"

#include "race/SetColorForMaskMaterial.h"

namespace menus {

void CarInSelectMenuTemplate::SetColor(const kit::CarColorPreset& color) {
  for (const engine::Ref<race::SetColorForMaskMaterial>& painter : SetColorObjects) {
    if (race::SetColorForMaskMaterial* present = painter.get()) present->SetColor(color);
  }
}

}  // namespace menus
