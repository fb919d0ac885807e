#pragma once
// The settings screen's tabs (display, audio, controls: one panel shown at a time) and its close
// buttons.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace engine::ui {
class Button;
}

namespace menus {

class SettingController final : public engine::Behaviour {
 public:
  static constexpr const char* crossName = "Cross";

  engine::Ref<engine::SceneObject> audio;
  engine::Ref<engine::SceneObject> display;
  engine::Ref<engine::SceneObject> controls;

  void OnDisplay();
  void OnAudio();
  void OnControls();
  // Hides the panel the button sits on.
  void OnClicked(engine::ui::Button& button);
  // Hides the parent of the scene object named "Cross", when there is one.
  void OnCross();
  // Hides the settings screen itself.
  void OnBack();

 private:
  void ShowOnly(const engine::Ref<engine::SceneObject>& shown);
};

}  // namespace menus
