#pragma once
// The controls tab's bindings: a row per action with its keyboard keys and its controller buttons,
// each on a button. Clicking one waits for the next key (or controller button) the player presses
// and binds the action to it alone; the defaults button puts every binding back. Changes are
// stored at once and the named axes follow them from the next frame.
#include <optional>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/InputBindings.h"
#include "platform/engine/Ref.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace menus {

class BindingsPanel final : public engine::Behaviour {
 public:
  static constexpr const char* waitingText = "Press a key...";
  static constexpr const char* waitingPadText = "Press a button...";
  static constexpr const char* unboundText = "-";

  struct Row {
    engine::InputAction action = engine::InputAction::SteerLeft;
    engine::Ref<engine::ui::Button> keyboard;
    engine::Ref<engine::ui::Text> keyboardText;
    engine::Ref<engine::ui::Button> controller;
    engine::Ref<engine::ui::Text> controllerText;
  };
  std::vector<Row> rows;
  engine::Ref<engine::ui::Button> defaults;

  void start() override;
  void update() override;
  void onDisable() override { waiting_.reset(); }

  // Waits for the key that binds the action on the device (what a click on its button does).
  void listen(engine::InputAction action, engine::InputDevice device);
  void resetToDefaults();

 private:
  struct Waiting {
    engine::InputAction action;
    engine::InputDevice device;
  };
  void show();
  void store();

  std::optional<Waiting> waiting_;
};

}  // namespace menus
