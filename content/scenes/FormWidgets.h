#pragma once
// Builders for the widgets a form is made of: buttons with a label, input fields with a
// placeholder, toggles with a label. Positions and sizes as in UiBuilders.h.
#include <string>

#include <glm/vec2.hpp>

#include "platform/engine/ui/InputField.h"

namespace engine {
class SceneObject;
namespace ui {
class Button;
class Toggle;
}  // namespace ui
}  // namespace engine

namespace content {

engine::ui::Button& addButton(engine::SceneObject& parent, std::string name, std::string label, glm::vec2 position,
                              glm::vec2 size);
engine::ui::InputField& addInputField(engine::SceneObject& parent, std::string name, std::string placeholder,
                                      glm::vec2 position, glm::vec2 size,
                                      engine::ui::ContentType type = engine::ui::ContentType::Standard);
// The screen's main way on (sign in, play): drawn in the accent colour.
void makePrimary(engine::ui::Button& button);
// The whole row (box and label) takes the tap.
engine::ui::Toggle& addToggle(engine::SceneObject& parent, std::string name, std::string label, glm::vec2 position,
                              glm::vec2 size);

// A hidden message panel: the message over an "OkButton".
struct MessagePanel {
  engine::SceneObject& panel;
  engine::ui::Button& ok;
};
MessagePanel addMessagePanel(engine::SceneObject& parent, std::string name, std::string message, glm::vec2 size);

}  // namespace content
