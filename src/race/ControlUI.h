#pragma once
// The base of the kit's on-screen control panels (arrows, steering wheel, tilt). A panel shows
// itself only while the options' control type is its own, and then becomes the input driver's
// current panel; with ShowOnlyOnMobile it hides itself on a desktop build whenever it is enabled.
#include "platform/engine/ui/Event.h"
#include "platform/kit/ControlPanel.h"
#include "platform/kit/GameOptions.h"

namespace kit {
class CarController;
}

namespace race {

class ControlUI : public kit::ControlPanel {
 public:
  kit::ControlType ShowControlType = kit::ControlType::Arrows;
  bool ShowOnlyOnMobile = true;

  // The race's player car.
  kit::CarController* ControlledCar() const;

  void OnControlChanged(kit::ControlType type);

  void awake() override;
  void onEnable() override;
  void onDestroy() override;

 private:
  engine::ui::ListenerId controlChanged_ = 0;
};

}  // namespace race
