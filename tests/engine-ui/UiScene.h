#pragma once
// Builds small interfaces for tests: a canvas whose units are pixels (the screen is the reference
// resolution) and widgets placed by their lower-left corner and size in screen pixels.
#include <stdexcept>
#include <string>

#include <glm/vec2.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace uitest {

// The object's component of type T; a test that expects one fails loudly without it.
template <class T>
T& get(const engine::SceneObject& object) {
  T* component = object.getComponent<T>();
  if (component == nullptr) throw std::logic_error("'" + object.name() + "' lacks the component the test needs");
  return *component;
}

inline engine::ui::Canvas& makeCanvas(engine::Engine& engine, const std::string& name, int sortingOrder = 0) {
  auto& canvas = engine.createObject(name).addComponent<engine::ui::Canvas>();
  canvas.setSortingOrder(sortingOrder);
  return canvas;
}

// An object under parent whose rectangle covers [corner, corner + size] of its parent's rectangle,
// measured from the parent's lower-left corner.
inline engine::SceneObject& makeBox(engine::Engine& engine, engine::SceneObject& parent, const std::string& name,
                                   glm::vec2 corner, glm::vec2 size) {
  engine::SceneObject& object = engine.createObject(name, &parent.transform());
  auto& rect = object.addComponent<engine::ui::RectTransform>();
  rect.setAnchors({0, 0}, {0, 0});
  rect.setPivot({0, 0});
  rect.setSizeDelta(size);
  rect.setAnchoredPosition(corner);
  return object;
}

// A box with an image that takes pointer hits.
inline engine::SceneObject& makePanel(engine::Engine& engine, engine::SceneObject& parent, const std::string& name,
                                     glm::vec2 corner, glm::vec2 size) {
  engine::SceneObject& object = makeBox(engine, parent, name, corner, size);
  object.addComponent<engine::ui::Image>();
  return object;
}

}  // namespace uitest
