#pragma once
// Something a canvas draws (a text or an image): a colour and whether it takes pointer hits.
#include "platform/engine/Component.h"
#include "platform/engine/media/Color.h"

namespace engine::ui {

class Graphic : public Component {
 public:
  Color color() const noexcept { return color_; }
  void setColor(Color color) noexcept { color_ = color; }
  // Replaces the alpha, keeping red, green and blue.
  void setAlpha(float alpha) noexcept { color_.a = alpha; }
  // Only raycast targets are found by pointer hit tests (and block what lies below them).
  bool raycastTarget() const noexcept { return raycastTarget_; }
  void setRaycastTarget(bool target) noexcept { raycastTarget_ = target; }

 private:
  Color color_ = colors::white;
  bool raycastTarget_ = true;
};

}  // namespace engine::ui
