/*
 * Assembles form widgets from plain images and texts, then attaches the button, input field or
 * toggle component to the object that carries the backing image. The parts are made first because
 * the component is pointed at them afterwards through its setters. Offsets are worked out from the
 * middle of the parent. The references handed back belong to objects in the scene, so they are
 * good only as long as those objects live.
 */
#include "content/scenes/FormWidgets.h"

#include "content/scenes/UiBuilders.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/media/Color.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"

namespace content {

namespace {
const engine::Color fieldColour{0.95f, 0.95f, 0.97f, 1.0f};
const engine::Color buttonColour{0.16f, 0.45f, 0.85f, 1.0f};
const engine::Color hintColour{0.55f, 0.55f, 0.6f, 1.0f};
const engine::Color inkColour{0.1f, 0.1f, 0.12f, 1.0f};
}  // namespace

engine::ui::Button& addButton(engine::SceneObject& parent, std::string name, std::string label, glm::vec2 position,
                              glm::vec2 size) {
  engine::ui::Image& background = addImage(parent, std::move(name), position, size);
  background.setColor(buttonColour);
  engine::SceneObject& object = background.sceneObject();
  auto& button = object.addComponent<engine::ui::Button>();
  button.setTargetGraphic(&background);
  // The main menu's shop windows look this child up by the name "Text", so renaming it here breaks
  // them.
  addText(object, "Text", std::move(label), {0.0f, 0.0f}, size, 26);
  return button;
}

engine::ui::InputField& addInputField(engine::SceneObject& parent, std::string name, std::string placeholder,
                                      glm::vec2 position, glm::vec2 size, engine::ui::ContentType type) {
  engine::ui::Image& background = addImage(parent, std::move(name), position, size);
  background.setColor(fieldColour);
  engine::SceneObject& object = background.sceneObject();
  // Taking 24 off the width leaves 12 free on each side, so a 300 wide field has 276 for text. The
  // hint and the typed text share this same area.
  const glm::vec2 inner{size.x - 24.0f, size.y};
  engine::ui::Text& hint = addText(object, "Placeholder", std::move(placeholder), {0.0f, 0.0f}, inner, 24);
  hint.setColor(hintColour);
  hint.setAlignment(engine::ui::TextAnchor::MiddleLeft);
  engine::ui::Text& shown = addText(object, "Text", "", {0.0f, 0.0f}, inner, 24);
  shown.setColor(inkColour);
  shown.setAlignment(engine::ui::TextAnchor::MiddleLeft);
  auto& field = object.addComponent<engine::ui::InputField>();
  field.setTargetGraphic(&background);
  field.setTextComponent(&shown);
  field.setPlaceholder(&hint);
  field.setContentType(type);
  return field;
}

engine::ui::Toggle& addToggle(engine::SceneObject& parent, std::string name, std::string label, glm::vec2 position,
                              glm::vec2 size) {
  engine::ui::Image& row = addImage(parent, std::move(name), position, size);
  row.setColor(engine::colors::clear);
  engine::SceneObject& object = row.sceneObject();
  // The box is a square 4 short of the row's edge above and below. For a 300 by 40 row it is 32
  // wide and centred at -134, flush with the left edge (-150 to -118); the label is centred at 20
  // and 260 wide, so it runs from -110 to 150, 8 clear of the box.
  const float box = size.y - 8.0f;
  engine::ui::Image& background = addImage(object, "Background", {(box - size.x) / 2.0f, 0.0f}, {box, box});
  background.setColor(fieldColour);
  engine::ui::Image& check = addImage(background.sceneObject(), "Checkmark", {0.0f, 0.0f}, {box - 10.0f, box - 10.0f});
  check.setColor(buttonColour);
  engine::ui::Text& text = addText(object, "Label", std::move(label), {box / 2.0f + 4.0f, 0.0f}, {size.x - box - 8.0f, size.y}, 22);
  text.setAlignment(engine::ui::TextAnchor::MiddleLeft);
  auto& toggle = object.addComponent<engine::ui::Toggle>();
  toggle.setTargetGraphic(&background);
  toggle.setGraphic(&check);
  return toggle;
}

MessagePanel addMessagePanel(engine::SceneObject& parent, std::string name, std::string message, glm::vec2 size) {
  engine::ui::Image& background = addImage(parent, std::move(name), {0.0f, 0.0f}, size);
  background.setColor(fieldColour);
  engine::SceneObject& panel = background.sceneObject();
  // The message fills the upper half and the button is centred in the lower one. The button is 56
  // high, so a panel lower than 112 lets it reach into the message.
  engine::ui::Text& text = addText(panel, "Message", std::move(message), {0.0f, size.y / 4.0f}, {size.x - 40.0f, size.y / 2.0f}, 26);
  text.setColor(inkColour);
  engine::ui::Button& ok = addButton(panel, "OkButton", "OK", {0.0f, -size.y / 4.0f}, {160.0f, 56.0f});
  // The OK button has no listener yet: showing the panel and answering the button are left to the
  // caller.
  panel.setActive(false);
  return {panel, ok};
}

}  // namespace content
