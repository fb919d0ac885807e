#pragma once
// The layout rectangle of a widget, relative to its parent's rectangle: anchors (fractions of the
// parent rectangle), a pivot (fraction of its own), its size beyond the anchors and its anchored
// position (pivot relative to the anchors' reference point). The object's Transform stays the one
// source of placement: its local position is the pivot's place in the parent's space (the parent's
// pivot at the origin), its local scale and rotation scale and turn the rectangle; moving or
// tweening the transform moves the widget, and anchoredPosition() reads back the same place.
//
// An object under a canvas without a RectTransform counts as an empty rectangle at its origin.
// Hit tests follow scale and turns about the screen's axis; tilting a widget out of the screen's
// plane is not taken into account.
#include <array>

#include <glm/vec2.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/ui/Rect.h"

namespace engine::ui {

class Canvas;

class RectTransform final : public Component {
 public:
  glm::vec2 anchorMin() const noexcept { return anchorMin_; }
  glm::vec2 anchorMax() const noexcept { return anchorMax_; }
  glm::vec2 pivot() const noexcept { return pivot_; }
  glm::vec2 sizeDelta() const noexcept { return sizeDelta_; }
  // The geometry setters keep the anchored positions of this rectangle and of every rectangle
  // below it, as a layout does.
  void setAnchors(glm::vec2 anchorMin, glm::vec2 anchorMax);
  void setPivot(glm::vec2 pivot);
  void setSizeDelta(glm::vec2 sizeDelta);
  // Sets the size along both axes whatever the anchors (sizeDelta absorbs the anchors' span).
  void setSize(glm::vec2 size);

  glm::vec2 anchoredPosition() const;
  void setAnchoredPosition(glm::vec2 position);

  // Its rectangle in its own space (pivot at the origin), canvas units, unscaled.
  Rect rect() const;
  // Screen pixels: bottom left, top left, top right, bottom right.
  std::array<glm::vec2, 4> worldCorners() const;
  // The axis-aligned screen box around the corners.
  Rect worldRect() const;
  // Whether a screen point falls inside the (possibly scaled or turned) rectangle; false when the
  // object is under no canvas.
  bool contains(glm::vec2 screenPoint) const;

  // The root canvas this rectangle is laid out in (nullptr when none).
  Canvas* canvas() const;

 private:
  friend class Canvas;
  // The parent's rectangle in the parent's space.
  Rect parentRect() const;
  glm::vec2 anchorReference(Rect parent) const;

  glm::vec2 anchorMin_{0.5f};
  glm::vec2 anchorMax_{0.5f};
  glm::vec2 pivot_{0.5f};
  glm::vec2 sizeDelta_{100.0f};
};

}  // namespace engine::ui
