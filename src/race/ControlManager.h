#pragma once
// The settings panel of the control mode: three toggles. A toggle's change shows its check mark,
// hides the other two and stores its mode in "SelectedToggle"; every frame the stored mode is
// requested from the mode switch, so it wins over the switch button from the next frame on.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace engine::ui {
class Toggle;
}

namespace race {

class ControlManager final : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Toggle> automatic;
  engine::Ref<engine::ui::Toggle> manul;
  engine::Ref<engine::ui::Toggle> Tilt;

  void start() override;
  void update() override;

  void AutomaticToggleValueChanged();
  void ManulToggleValueChanged();
  void TiltToggleValueChanged();

 private:
  void choose(const engine::Ref<engine::ui::Toggle>& chosen, const char* mode);
};

}  // namespace race
