#pragma once
// The settings panel's tabs (display, audio, controls: one panel shown at a time) and its close
// buttons. The panel wires its own tab and back buttons when it wakes, so every copy of the panel
// template works by itself.
//
// Back closes the panel where it is placed: the settings scene goes back to the scene that opened
// it; a window goes one step back in the window stack; an overlay (a copy over a race or a menu)
// removes itself and the scene under it goes on.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace engine::ui {
class Button;
}

namespace menus {

class SettingController final : public engine::Behaviour {
 public:
  static constexpr const char* crossName = "Cross";

  enum class Placement { Overlay, Scene, Window };

  engine::Ref<engine::SceneObject> audio;
  engine::Ref<engine::SceneObject> display;
  engine::Ref<engine::SceneObject> controls;
  engine::Ref<engine::ui::Button> DisplayTabButton;
  engine::Ref<engine::ui::Button> AudioTabButton;
  engine::Ref<engine::ui::Button> ControlsTabButton;
  engine::Ref<engine::ui::Button> BackButton;
  Placement placement = Placement::Overlay;

  void awake() override;

  void OnDisplay();
  void OnAudio();
  void OnControls();
  // Hides the panel the button sits on.
  void OnClicked(engine::ui::Button& button);
  // Hides the parent of the scene object named "Cross", when there is one.
  void OnCross();
  void OnBack();

 private:
  void ShowOnly(const engine::Ref<engine::SceneObject>& shown);
};

}  // namespace menus
