/*
 * Computes where objects land on the screen and maps screen points back into their own space. The
 * forward path starts from the root canvas's placement and multiplies in each transform from the
 * top down. The way back keeps only the x and y part of that matrix and inverts it. Nothing is
 * cached, so each call walks the parents again and reflects the transforms as they are at that
 * moment.
 */
#include "platform/engine/ui/Geometry.h"

#include <cmath>
#include <utility>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat2x2.hpp>

#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"

namespace engine::ui {

namespace {
// The screen-plane part of a placement: how local x and y axes land on the screen.
glm::mat2 planar(const glm::mat4& m) { return {glm::vec2(m[0]), glm::vec2(m[1])}; }

// The determinant is the area a unit square covers on the screen. Zero scale on one axis is enough
// to fail, while mirrored widgets (negative determinant) pass.
bool invertible(const glm::mat2& m) { return std::fabs(glm::determinant(m)) > 1e-12f; }
}  // namespace

// The rightmost factor applies first: scale, then turn, then move, so an object's own scale never
// stretches its position.
glm::mat4 localPlacement(const Transform& t) {
  return glm::translate(glm::mat4(1.0f), t.localPosition()) * glm::mat4_cast(t.localRotation()) *
         glm::scale(glm::mat4(1.0f), t.localScale());
}

// The canvas origin lands at the screen's centre: on a 1920x1080 screen with factor 2, canvas
// point (100, 0) becomes pixel (1160, 540).
glm::mat4 canvasToScreen(const Canvas& canvas) {
  const float scale = canvas.scaleFactor();
  return glm::translate(glm::mat4(1.0f), glm::vec3(canvas.screenSize() * 0.5f, 0.0f)) *
         glm::scale(glm::mat4(1.0f), glm::vec3(scale, scale, scale));
}

// The walk goes on past the first canvas found, so with nested canvases the outermost one wins.
Canvas* rootCanvas(const SceneObject& object) {
  Canvas* root = nullptr;
  for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
    if (auto* canvas = t->sceneObject().getComponent<Canvas>()) root = canvas;
  }
  return root;
}

glm::mat4 localToScreen(const SceneObject& object) {
  Canvas* canvas = rootCanvas(object);
  if (canvas == nullptr) return glm::mat4(1.0f);
  std::vector<const Transform*> below;  // from object up to, not including, the canvas
  // Needs no null check, since rootCanvas found the canvas on this same parent chain.
  for (const Transform* t = &object.transform(); &t->sceneObject() != &canvas->sceneObject(); t = t->parent()) {
    below.push_back(t);
  }
  glm::mat4 m = canvasToScreen(*canvas);
  // Collected child first, hence applied in reverse: a parent's matrix must stand left of its
  // child's.
  for (auto it = below.rbegin(); it != below.rend(); ++it) m *= localPlacement(**it);
  return m;
}

Rect localRect(const SceneObject& object) {
  if (const auto* canvas = object.getComponent<Canvas>(); canvas != nullptr && canvas->isRootCanvas()) return canvas->rect();
  if (const auto* rect = object.getComponent<RectTransform>()) return rect->rect();
  return {};
}

std::optional<glm::vec2> screenToLocal(const SceneObject& object, glm::vec2 screenPoint) {
  // Without this test the identity from localToScreen would pass the raw screen point off as a
  // local one.
  if (rootCanvas(object) == nullptr) return std::nullopt;
  return screenToLocal(localToScreen(object), screenPoint);
}

std::optional<glm::vec2> screenToLocal(const glm::mat4& m, glm::vec2 screenPoint) {
  const glm::mat2 axes = planar(m);
  if (!invertible(axes)) return std::nullopt;
  return glm::inverse(axes) * (screenPoint - glm::vec2(m[3]));
}

glm::vec2 screenDeltaToLocal(const SceneObject& object, glm::vec2 screenDelta) {
  // The translation column is left out because a movement has no origin; at scale 2, ten pixels
  // become five local units.
  const glm::mat2 axes = planar(localToScreen(object));
  return invertible(axes) ? glm::inverse(axes) * screenDelta : glm::vec2(0.0f);
}

// An anchored position is derived from the parent's rectangle, so a resize would shift the
// readings below it. All are read before the change and written back after it; the change must not
// destroy any of these rectangles, as raw pointers are held across it.
void keepAnchoredPositionsBelow(SceneObject& root, const std::function<void()>& change) {
  std::vector<std::pair<RectTransform*, glm::vec2>> kept;
  for (RectTransform* rect : root.getComponentsInChildren<RectTransform>(true)) kept.emplace_back(rect, rect->anchoredPosition());
  change();
  for (auto& [rect, position] : kept) rect->setAnchoredPosition(position);
}

}  // namespace engine::ui
