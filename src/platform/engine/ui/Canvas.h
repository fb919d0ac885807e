#pragma once
// The root of a screen-space user interface. Its children are laid out in canvas units, which the
// canvas scales to the screen the way a layout made for the reference resolution expects: the scale
// factor blends the width and height ratios (matchWidthOrHeight 0 follows the width, 1 the height).
// Screen pixels have their origin at the bottom left, y up. Canvases draw and take pointer input in
// order of sortingOrder (higher on top); a canvas inside another canvas is an ordinary rectangle.
#include <glm/vec2.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/ui/Rect.h"

namespace engine::ui {

class Canvas final : public Component {
 public:
  int sortingOrder() const noexcept { return sortingOrder_; }
  void setSortingOrder(int order) noexcept { sortingOrder_ = order; }

  glm::vec2 referenceResolution() const noexcept { return reference_; }
  // Both sides must be positive (std::invalid_argument otherwise).
  void setReferenceResolution(glm::vec2 resolution);
  float matchWidthOrHeight() const noexcept { return match_; }
  // Clamped to 0..1.
  void setMatchWidthOrHeight(float match);

  // The screen the canvas is drawn on, in pixels; the reference resolution until the front end
  // says otherwise. Both sides must be positive (std::invalid_argument otherwise).
  // Every change of scale keeps each rectangle's anchored position (widgets follow their anchors).
  glm::vec2 screenSize() const noexcept { return screen_.x > 0.0f ? screen_ : reference_; }
  void setScreenSize(glm::vec2 pixels);

  // Pixels per canvas unit.
  float scaleFactor() const noexcept;
  // The canvas's own rectangle in canvas units, centred on its origin.
  Rect rect() const noexcept;
  // True when no canvas sits above this one.
  bool isRootCanvas() const;

 private:
  int sortingOrder_ = 0;
  glm::vec2 reference_{1280.0f, 720.0f};
  glm::vec2 screen_{0.0f};
  float match_ = 0.5f;
};

}  // namespace engine::ui
