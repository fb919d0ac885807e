/*
 * Scrolls content behind a viewport by moving the content's transform. No scroll position is
 * stored: it is measured each time from where the content lies in the viewport's own space. Drags
 * are turned into a normalized position and take the same route as direct calls, so clamping and
 * change notification happen in one place.
 */
#include "platform/engine/ui/ScrollRect.h"

#include <algorithm>

#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Geometry.h"

namespace engine::ui {

RectTransform* ScrollRect::viewport() const {
  if (RectTransform* set = viewport_.get()) return set;
  return getComponent<RectTransform>();
}

// Goes through screen corners so that content scaled or turned differently from the viewport is
// still measured in viewport units. On failure out is left untouched. The hidden length is zero or
// negative on an axis where the content fits.
bool ScrollRect::measure(Extent& out) const {
  const RectTransform* view = viewport();
  const RectTransform* content = content_.get();
  if (view == nullptr || content == nullptr) return false;
  const Rect viewRect = view->rect();
  glm::vec2 lo{0.0f}, hi{0.0f};
  bool first = true;
  for (const glm::vec2& corner : content->worldCorners()) {
    const auto local = screenToLocal(view->sceneObject(), corner);
    if (!local) return false;
    // The first corner seeds the box; starting from zero would wrongly pull the viewport's origin
    // into it.
    lo = first ? *local : glm::min(lo, *local);
    hi = first ? *local : glm::max(hi, *local);
    first = false;
  }
  out = {viewRect.min, lo, (hi - lo) - viewRect.size};
  return true;
}

glm::vec2 ScrollRect::normalizedPosition() const {
  Extent e;
  if (!measure(e)) return glm::vec2(0.0f);
  glm::vec2 position{0.0f};
  for (int axis = 0; axis < 2; ++axis) {
    // With the view starting at -50, the content at -80 and 100 units hidden, the position is 0.3.
    // An axis with nothing hidden reads 0, which also avoids dividing by zero.
    if (e.hidden[axis] > 0.0f) position[axis] = (e.viewMin[axis] - e.contentMin[axis]) / e.hidden[axis];
  }
  return position;
}

void ScrollRect::moveContent(glm::vec2 delta) {
  RectTransform* content = content_.get();
  const RectTransform* view = viewport();
  if (content == nullptr || view == nullptr || delta == glm::vec2(0.0f)) return;
  // The zero w leaves translation out, since delta is a movement. It goes from viewport axes to
  // the screen and then to the parent's axes, where the content's local position is expressed.
  const glm::vec2 onScreen = glm::vec2(localToScreen(view->sceneObject()) * glm::vec4(delta, 0.0f, 0.0f));
  const Transform* parent = content->transform().parent();
  const glm::vec2 local = parent != nullptr ? screenDeltaToLocal(parent->sceneObject(), onScreen) : onScreen;
  Transform& placement = content->transform();
  placement.setLocalPosition(placement.localPosition() + glm::vec3(local, 0.0f));
}

void ScrollRect::setNormalizedPosition(glm::vec2 position) {
  Extent e;
  if (!measure(e)) return;
  const glm::vec2 before = normalizedPosition();
  glm::vec2 delta{0.0f};
  for (int axis = 0; axis < 2; ++axis) {
    if (e.hidden[axis] <= 0.0f) continue;
    // The inverse of normalizedPosition(): for 0.5 in that same layout the content must start at
    // -100, so it moves by -20.
    const float wanted = e.viewMin[axis] - std::clamp(position[axis], 0.0f, 1.0f) * e.hidden[axis];
    delta[axis] = wanted - e.contentMin[axis];
  }
  moveContent(delta);
  // Measured again after the move, so listeners get the position actually reached and hear nothing
  // when a drag pushes against an end.
  const glm::vec2 after = normalizedPosition();
  if (after != before) onValueChanged_.invoke(after);
}

void ScrollRect::setHorizontalNormalizedPosition(float x) { setNormalizedPosition({x, verticalNormalizedPosition()}); }

void ScrollRect::setVerticalNormalizedPosition(float y) { setNormalizedPosition({horizontalNormalizedPosition(), y}); }

void ScrollRect::handlePointer(PointerAction /*action*/, const PointerEvent& event, EventSystem& /*events*/) {
  const RectTransform* view = viewport();
  Extent e;
  if (!isActiveAndEnabled() || view == nullptr || !measure(e)) return;
  // The drag moves the content by the pointer's movement, held within its bounds.
  const glm::vec2 moved = screenDeltaToLocal(view->sceneObject(), event.delta);
  glm::vec2 position = normalizedPosition();
  for (int axis = 0; axis < 2; ++axis) {
    const bool scrolls = axis == 0 ? horizontal_ : vertical_;
    // Subtracted because content pulled right reveals its left part: 20 units over 100 hidden
    // takes 0.5 to 0.3. A locked axis keeps its current position.
    if (scrolls && e.hidden[axis] > 0.0f) position[axis] -= moved[axis] / e.hidden[axis];
  }
  setNormalizedPosition(position);
}

}  // namespace engine::ui
