/*
 * Builds a scene's canvas and the rectangles, labels and pictures placed under it. addText and
 * addImage both go through addPanel, which creates the child in the parent's own scene and places
 * it, so a change there moves every widget kind. Callers get references to what was created and
 * can adjust it further.
 */
#include "content/scenes/UiBuilders.h"

#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace content {

engine::SceneObject& addCanvas(engine::Scene& scene) {
  scene.createObject("EventSystem").addComponent<engine::ui::EventSystem>();
  engine::SceneObject& canvas = scene.createObject("Canvas");
  canvas.addComponent<engine::ui::RectTransform>();
  canvas.addComponent<engine::ui::Canvas>();
  return canvas;
}

engine::SceneObject& addPanel(engine::SceneObject& parent, std::string name, glm::vec2 position, glm::vec2 size) {
  // Parenting happens at creation, so the anchored position set below is already relative to this
  // parent.
  engine::SceneObject& panel = parent.scene().createObject(std::move(name), &parent.transform());
  auto& rect = panel.addComponent<engine::ui::RectTransform>();
  rect.setSize(size);
  rect.setAnchoredPosition(position);
  return panel;
}

engine::ui::Text& addText(engine::SceneObject& parent, std::string name, std::string text, glm::vec2 position,
                          glm::vec2 size, int fontSize) {
  auto& widget = addPanel(parent, std::move(name), position, size).addComponent<engine::ui::Text>();
  widget.setText(std::move(text));
  widget.setFontSize(fontSize);
  widget.setAlignment(engine::ui::TextAnchor::MiddleCenter);
  // Keeps the label out of pointer hit tests, so a caption laid over a button does not take its
  // clicks.
  widget.setRaycastTarget(false);
  return widget;
}

engine::ui::Image& addImage(engine::SceneObject& parent, std::string name, glm::vec2 position, glm::vec2 size) {
  return addPanel(parent, std::move(name), position, size).addComponent<engine::ui::Image>();
}

}  // namespace content
