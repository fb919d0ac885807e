#pragma once
// Sits on the display version of a car in the car chooser and paints it: every mask-material
// painter of the display car takes the colour.
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/kit/ISetColor.h"

namespace race {
class SetColorForMaskMaterial;
}

namespace menus {

class CarInSelectMenuTemplate final : public engine::Behaviour, public kit::ISetColor {
 public:
  std::vector<engine::Ref<race::SetColorForMaskMaterial>> SetColorObjects;

  void SetColor(const kit::CarColorPreset& color) override;
};

}  // namespace menus
