/*
 * Makes the HUD's widgets by calling the scenes' general builders and then adjusting the result.
 * Builders are given a placeholder position or size, which pin or stretch replaces afterwards. The
 * label of a button is found by its child name "Text", which both addHudButton and addIcon rely
 * on.
 */
#include "content/city-race/hud/HudWidgets.h"

#include <algorithm>

#include "content/scenes/FormWidgets.h"
#include "content/scenes/Theme.h"
#include "content/scenes/UiBuilders.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Sprite.h"
#include "platform/engine/ui/Text.h"

namespace cityrace::hud {

// Both anchors meet in one point, so the widget keeps its own size when the parent's changes. With
// anchor {1, 0} and offset {-16, 16}, its bottom right corner lies 16 in from the parent's right
// edge and 16 up. The widget must already have a RectTransform.
void pin(engine::SceneObject& widget, glm::vec2 anchor, glm::vec2 offset) {
  auto& rect = *widget.getComponent<engine::ui::RectTransform>();
  rect.setAnchors(anchor, anchor);
  rect.setPivot(anchor);
  rect.setAnchoredPosition(offset);
}

void stretch(engine::SceneObject& widget) {
  auto& rect = *widget.getComponent<engine::ui::RectTransform>();
  rect.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rect.setPivot({0.5f, 0.5f});
  // With the anchors on opposite corners the size delta is measured against the parent, so zero
  // means exactly as large; this replaces the reference size that addLayer passes to the builder.
  rect.setSizeDelta({0.0f, 0.0f});
  rect.setAnchoredPosition({0.0f, 0.0f});
}

engine::SceneObject& addLayer(engine::SceneObject& parent, std::string name, bool shown) {
  engine::SceneObject& layer = content::addPanel(parent, std::move(name), {0.0f, 0.0f}, content::referenceScreenSize);
  stretch(layer);
  layer.setActive(shown);
  return layer;
}

engine::SceneObject& addPane(engine::SceneObject& parent, std::string name, glm::vec2 anchor, glm::vec2 offset,
                             glm::vec2 size, engine::Color colour) {
  engine::ui::Image& pane = content::addImage(parent, std::move(name), {0.0f, 0.0f}, size);
  content::theme::apply(pane, content::theme::Kind::HudPane);
  // Set after the theme is applied, so the colour asked for is the one that stands.
  pane.setColor(colour);
  pane.setRaycastTarget(false);
  pin(pane.sceneObject(), anchor, offset);
  return pane.sceneObject();
}

engine::ui::Text& addLabel(engine::SceneObject& parent, std::string name, std::string text, glm::vec2 position,
                           glm::vec2 size, int fontSize, engine::Color colour) {
  engine::ui::Text& label = content::addText(parent, std::move(name), std::move(text), position, size, fontSize);
  label.setColor(colour);
  label.setFontStyle(engine::ui::FontStyle::Bold);
  return label;
}

engine::ui::Button& addHudButton(engine::SceneObject& parent, std::string name, std::string label, glm::vec2 anchor,
                                 glm::vec2 offset, glm::vec2 size, engine::Color colour) {
  engine::ui::Button& button = content::addButton(parent, std::move(name), std::move(label), {0.0f, 0.0f}, size);
  content::theme::apply(*button.getComponent<engine::ui::Image>(), content::theme::Kind::HudButton);
  content::theme::apply(button, content::theme::Kind::HudButton);
  button.getComponent<engine::ui::Image>()->setColor(colour);
  if (auto* text = button.sceneObject().transform().find("Text")) {
    text->sceneObject().getComponent<engine::ui::Text>()->setFontStyle(engine::ui::FontStyle::Bold);
  }
  pin(button.sceneObject(), anchor, offset);
  return button;
}

engine::ui::Image& addIcon(engine::ui::Button& button, const std::string& iconName) {
  engine::SceneObject& object = button.sceneObject();
  // The icon's side comes from the button's current rectangle, so the button must have its final
  // size before this is called. Taking 12 off the shorter side leaves 6 around a centred icon.
  const glm::vec2 size = object.getComponent<engine::ui::RectTransform>()->rect().size;
  const float side = std::min(size.x, size.y) - 12.0f;
  engine::ui::Image& icon = content::addImage(object, "Icon", {0.0f, 0.0f}, {side, side});
  icon.setSprite(engine::ui::Sprite::named(iconName));
  icon.setRaycastTarget(false);
  if (auto* text = object.transform().find("Text")) {
    // A square button is all icon; a wide one keeps its label beside the icon.
    auto& label = *text->sceneObject().getComponent<engine::ui::Text>();
    // A 70 x 70 button gets an icon of 58 with 12 left over, so its label turns clear. At 120 x 70
    // the icon is 58 too, but the remaining 62 is enough to keep the label.
    if (size.x - side < 50.0f) {
      label.setColor(engine::colors::clear);
    } else {
      pin(icon.sceneObject(), {0.0f, 0.5f}, {6.0f, 0.0f});
      auto& rect = *text->sceneObject().getComponent<engine::ui::RectTransform>();
      // For 120 x 70 the icon spans 6 to 64 from the left. The label becomes 50 wide and its
      // centre moves 32 to the right, so when anchored at the middle it spans 67 to 117.
      rect.setSize({size.x - side - 12.0f, size.y});
      rect.setAnchoredPosition({side / 2.0f + 3.0f, 0.0f});
      // Only ever shrinks the text: a label already below 18 keeps its size.
      label.setFontSize(std::min(label.fontSize(), 18));
    }
  }
  return icon;
}

}  // namespace cityrace::hud
