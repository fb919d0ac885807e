#include "content/city-race/hud/HudWidgets.h"

#include "content/scenes/FormWidgets.h"
#include "content/scenes/UiBuilders.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace cityrace::hud {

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
  button.getComponent<engine::ui::Image>()->setColor(colour);
  if (auto* text = button.sceneObject().transform().find("Text")) {
    text->sceneObject().getComponent<engine::ui::Text>()->setFontStyle(engine::ui::FontStyle::Bold);
  }
  pin(button.sceneObject(), anchor, offset);
  return button;
}

}  // namespace cityrace::hud
