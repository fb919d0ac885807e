/*
 * Builds form widgets on one pattern: a background image makes the object, the texts become its
 * children, and the control component goes on the same object with an image as its target graphic.
 * Colours and looks come from the theme by kind, so a restyle belongs there. The message panel is
 * itself made with addButton and makePrimary.
 */
#include "content/scenes/FormWidgets.h"

#include "content/scenes/Theme.h"
#include "content/scenes/UiBuilders.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/media/Color.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"

namespace content {

namespace {
using theme::Kind;
namespace palette = theme::palette;
}  // namespace

engine::ui::Button& addButton(engine::SceneObject& parent, std::string name, std::string label, glm::vec2 position,
                              glm::vec2 size) {
  engine::ui::Image& background = addImage(parent, std::move(name), position, size);
  theme::apply(background, Kind::Button);
  engine::SceneObject& object = background.sceneObject();
  auto& button = object.addComponent<engine::ui::Button>();
  button.setTargetGraphic(&background);
  theme::apply(button, Kind::Button);
  engine::ui::Text& text = addText(object, "Text", std::move(label), {0.0f, 0.0f}, size, theme::type::button);
  text.setFontStyle(engine::ui::FontStyle::Bold);
  text.setColor(palette::text);
  return button;
}

engine::ui::InputField& addInputField(engine::SceneObject& parent, std::string name, std::string placeholder,
                                      glm::vec2 position, glm::vec2 size, engine::ui::ContentType type) {
  engine::ui::Image& background = addImage(parent, std::move(name), position, size);
  theme::apply(background, Kind::Field);
  engine::SceneObject& object = background.sceneObject();
  // Leaves 12 pixels free at each end: a field 300 wide gets texts 276 wide.
  const glm::vec2 inner{size.x - 24.0f, size.y};
  engine::ui::Text& hint = addText(object, "Placeholder", std::move(placeholder), {0.0f, 0.0f}, inner, theme::type::body);
  hint.setColor(palette::hint);
  hint.setAlignment(engine::ui::TextAnchor::MiddleLeft);
  // Shares the hint's rectangle, size and alignment, so typed text appears exactly where the
  // placeholder stood.
  engine::ui::Text& shown = addText(object, "Text", "", {0.0f, 0.0f}, inner, theme::type::body);
  shown.setColor(palette::ink);
  shown.setAlignment(engine::ui::TextAnchor::MiddleLeft);
  auto& field = object.addComponent<engine::ui::InputField>();
  field.setTargetGraphic(&background);
  theme::apply(field, Kind::Field);
  field.setTextComponent(&shown);
  field.setPlaceholder(&hint);
  field.setContentType(type);
  return field;
}

engine::ui::Toggle& addToggle(engine::SceneObject& parent, std::string name, std::string label, glm::vec2 position,
                              glm::vec2 size) {
  engine::ui::Image& row = addImage(parent, std::move(name), position, size);
  // The row's image is made invisible but kept, as it spans the label as well as the box.
  row.setColor(engine::colors::clear);
  engine::SceneObject& object = row.sceneObject();
  const float box = size.y - 8.0f;
  // Puts the box flush with the row's left edge. For a row of 260 by 48 the box is 40 wide and its
  // centre is at (40 - 260) / 2 = -110, so it spans -130 to -90.
  engine::ui::Image& background = addImage(object, "Background", {(box - size.x) / 2.0f, 0.0f}, {box, box});
  theme::apply(background, Kind::ToggleBox);
  engine::ui::Image& check = addImage(background.sceneObject(), "Checkmark", {0.0f, 0.0f}, {box - 12.0f, box - 12.0f});
  theme::apply(check, Kind::Checkmark);
  // The label takes the rest of the row: in the same example it is 212 wide around x 24, from -82
  // to 130, which leaves 8 pixels after the box.
  engine::ui::Text& text = addText(object, "Label", std::move(label), {box / 2.0f + 4.0f, 0.0f}, {size.x - box - 8.0f, size.y},
                                   theme::type::caption + 2);
  text.setAlignment(engine::ui::TextAnchor::MiddleLeft);
  text.setColor(palette::text);
  auto& toggle = object.addComponent<engine::ui::Toggle>();
  toggle.setTargetGraphic(&background);
  theme::apply(toggle, Kind::ToggleBox);
  toggle.setGraphic(&check);
  return toggle;
}

void makePrimary(engine::ui::Button& button) {
  // The button's look has two parts, the image and the control, and both change kind. A button
  // without an image on its own object still gets the second.
  if (auto* image = button.getComponent<engine::ui::Image>()) theme::apply(*image, Kind::PrimaryButton);
  theme::apply(button, Kind::PrimaryButton);
}

MessagePanel addMessagePanel(engine::SceneObject& parent, std::string name, std::string message, glm::vec2 size) {
  engine::ui::Image& background = addImage(parent, std::move(name), {0.0f, 0.0f}, size);
  theme::apply(background, Kind::Panel);
  engine::SceneObject& panel = background.sceneObject();
  // The message fills the upper half and the button sits in the middle of the lower one. At a
  // height of 200 the text is centred at 50 and the button at -50, reaching from -78 to -22.
  engine::ui::Text& text = addText(panel, "Message", std::move(message), {0.0f, size.y / 4.0f}, {size.x - 40.0f, size.y / 2.0f},
                                   theme::type::button);
  text.setColor(palette::text);
  engine::ui::Button& ok = addButton(panel, "OkButton", "OK", {0.0f, -size.y / 4.0f}, {160.0f, 56.0f});
  makePrimary(ok);
  // Hidden only once it is complete; the caller shows it through the returned panel and binds the
  // button.
  panel.setActive(false);
  return {panel, ok};
}

}  // namespace content
