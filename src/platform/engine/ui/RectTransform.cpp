/*
 * Derives a widget's rectangle, anchored position and screen corners from its stored anchors,
 * pivot and size delta, afresh on each call. Sizes resolve upwards: rect() asks for the parent's
 * rectangle, which may ask its own parent, until a root canvas or an object without a rectangle
 * ends the chain. The geometry setters go through keepAnchoredPositionsBelow, since one change can
 * resize everything stretched beneath.
 */
#include "platform/engine/ui/RectTransform.h"

#include <glm/mat4x4.hpp>

#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Geometry.h"

namespace engine::ui {

Rect RectTransform::parentRect() const {
  const Transform* parent = transform().parent();
  return parent != nullptr ? localRect(parent->sceneObject()) : Rect{};
}

// The pivot picks a point between the two anchors: anchors 0 and 0.5 with pivot 0.5 give 0.25,
// which is -25 in a parent running from -50 to 50.
glm::vec2 RectTransform::anchorReference(Rect parent) const {
  return parent.min + (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_) * parent.size;
}

Rect RectTransform::rect() const {
  const Rect parent = parentRect();
  // With a parent 200 wide, anchors 0 to 1 and a size delta of -20, the width is 180 and the left
  // edge at pivot 0.5 is -90.
  const glm::vec2 size = (anchorMax_ - anchorMin_) * parent.size + sizeDelta_;
  return {-pivot_ * size, size};
}

glm::vec2 RectTransform::anchoredPosition() const {
  return glm::vec2(transform().localPosition()) - anchorReference(parentRect());
}

void RectTransform::setAnchoredPosition(glm::vec2 position) {
  const glm::vec2 place = anchorReference(parentRect()) + position;
  // Depth is carried over, as layout only decides x and y.
  transform().setLocalPosition({place, transform().localPosition().z});
}

void RectTransform::setAnchors(glm::vec2 anchorMin, glm::vec2 anchorMax) {
  keepAnchoredPositionsBelow(sceneObject(), [&] {
    anchorMin_ = anchorMin;
    anchorMax_ = anchorMax;
  });
}

void RectTransform::setPivot(glm::vec2 pivot) {
  keepAnchoredPositionsBelow(sceneObject(), [&] { pivot_ = pivot; });
}

void RectTransform::setSizeDelta(glm::vec2 sizeDelta) {
  keepAnchoredPositionsBelow(sceneObject(), [&] { sizeDelta_ = sizeDelta; });
}

// Solves rect()'s size formula for the delta: 150 wanted over half of a 200 wide parent gives 50.
void RectTransform::setSize(glm::vec2 size) { setSizeDelta(size - (anchorMax_ - anchorMin_) * parentRect().size); }

std::array<glm::vec2, 4> RectTransform::worldCorners() const {
  const glm::mat4 m = localToScreen(sceneObject());
  const Rect r = rect();
  const glm::vec2 local[4] = {r.min, {r.min.x, r.max().y}, r.max(), {r.max().x, r.min.y}};
  std::array<glm::vec2, 4> corners;
  for (int i = 0; i < 4; ++i) corners[static_cast<std::size_t>(i)] = glm::vec2(m * glm::vec4(local[i], 0.0f, 1.0f));
  return corners;
}

// For a turned widget the box is larger than the rectangle: a 100 pixel square at 45 degrees gives
// about 141 each way.
Rect RectTransform::worldRect() const {
  const auto corners = worldCorners();
  glm::vec2 lo = corners[0], hi = corners[0];
  for (const glm::vec2& c : corners) {
    lo = glm::min(lo, c);
    hi = glm::max(hi, c);
  }
  return {lo, hi - lo};
}

bool RectTransform::contains(glm::vec2 screenPoint) const {
  // Testing in local space lets an upright rectangle check serve turned and scaled widgets.
  const auto local = screenToLocal(sceneObject(), screenPoint);
  return local && rect().contains(*local);
}

Canvas* RectTransform::canvas() const { return rootCanvas(sceneObject()); }

}  // namespace engine::ui
