#pragma once
// The car chooser's parameters panel: the drive, the number of gears, the engine's torque and the
// mass of the car's race template, one text each.
#include "platform/engine/Ref.h"
#include "platform/kit/CarParamsPanel.h"

namespace engine::ui {
class Text;
}

namespace content {

class CarParamsTexts final : public kit::CarParamsPanel {
 public:
  engine::Ref<engine::ui::Text> DriveText;
  engine::Ref<engine::ui::Text> GearsText;
  engine::Ref<engine::ui::Text> TorqueText;
  engine::Ref<engine::ui::Text> MassText;

  // A car whose race template carries no car controller shows "-" everywhere.
  void SelectCar(const kit::CarPreset& car) override;
};

}  // namespace content
