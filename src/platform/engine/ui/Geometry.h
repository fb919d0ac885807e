#pragma once
// Where widgets are on the screen. Objects laid out in a root canvas have a local-to-screen
// placement (the canvas scaled to the screen, then each transform's local position, turn and
// scale) and a rectangle in their own space (empty for objects without a RectTransform).
#include <functional>
#include <optional>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "platform/engine/ui/Rect.h"

namespace engine {
class SceneObject;
class Transform;
}

namespace engine::ui {

class Canvas;

// The root canvas an object is laid out in (nullptr when none).
Canvas* rootCanvas(const SceneObject& object);
// Identity for objects under no canvas.
glm::mat4 localToScreen(const SceneObject& object);
// The pieces of it: the root canvas's own placement on the screen, and each transform's local
// position, turn and scale (a child's placement is its parent's times its local placement).
glm::mat4 canvasToScreen(const Canvas& canvas);
glm::mat4 localPlacement(const Transform& transform);
Rect localRect(const SceneObject& object);
// A screen point in the object's own space; nothing under no canvas or when the object is scaled
// to nothing.
std::optional<glm::vec2> screenToLocal(const SceneObject& object, glm::vec2 screenPoint);
std::optional<glm::vec2> screenToLocal(const glm::mat4& localToScreen, glm::vec2 screenPoint);
// A screen movement expressed in the object's own axes (zero when it cannot be).
glm::vec2 screenDeltaToLocal(const SceneObject& object, glm::vec2 screenDelta);
// Runs a layout change and puts every rectangle from root down back at its anchored position.
void keepAnchoredPositionsBelow(SceneObject& root, const std::function<void()>& change);

}  // namespace engine::ui
