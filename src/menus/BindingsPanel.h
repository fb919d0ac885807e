#pragma once
// The controls tab's bindings: a row per action showing every key, mouse button and controller
// button bound to it. Each device has a button that replaces the action's inputs there with the
// next one the player presses and a "+" button that adds it to them; the keyboard's take a key or a
// mouse button, the controller's a controller button. The row's reset button puts the action's
// defaults back, the defaults button every action's. Changes are stored at once and the named axes
// follow them from the next frame.
#include <optional>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/InputBindings.h"
#include "platform/engine/Ref.h"

namespace engine {
class Input;
}

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace menus {

class BindingsPanel final : public engine::Behaviour {
 public:
  static constexpr const char* waitingText = "Key or mouse...";
  static constexpr const char* waitingPadText = "Press a button...";
  static constexpr const char* unboundText = "-";

  enum class Capture { Replace, Add };

  // A device's column of a row: the button showing its inputs (a click replaces them) and the
  // button that adds one.
  struct Column {
    engine::Ref<engine::ui::Button> replace;
    engine::Ref<engine::ui::Text> text;
    engine::Ref<engine::ui::Button> add;
  };
  struct Row {
    engine::InputAction action = engine::InputAction::SteerLeft;
    Column keyboard;
    Column controller;
    engine::Ref<engine::ui::Button> reset;
  };
  std::vector<Row> rows;
  engine::Ref<engine::ui::Button> defaults;

  void start() override;
  void update() override;
  void onDisable() override { waiting_.reset(); }

  // Waits for the input that binds the action on the device (what a click on its buttons does).
  // The wait starts once nothing is pressed, so the press that opened it is never caught.
  void listen(engine::InputAction action, engine::InputDevice device, Capture capture);
  void resetAction(engine::InputAction action);
  void resetToDefaults();

 private:
  struct Waiting {
    engine::InputAction action;
    engine::InputDevice device;
    Capture capture;
    bool armed = false;
  };
  void bind(const std::string& key);
  void show();
  void store();

  std::optional<Waiting> waiting_;
};

}  // namespace menus
