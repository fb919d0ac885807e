#pragma once
// A scroll view: its content rectangle moves behind a viewport (the view's own rectangle unless
// set). The normalized position is 0..1 per axis (0 left / bottom, 1 right / top); dragging moves
// the content within its bounds. A change of position notifies onValueChanged.
#include <glm/vec2.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Event.h"
#include "platform/engine/ui/PointerInput.h"
#include "platform/engine/ui/RectTransform.h"

namespace engine::ui {

class ScrollRect final : public Component, public PointerInput {
 public:
  RectTransform* content() const noexcept { return content_.get(); }
  void setContent(RectTransform* content) { content_ = content; }
  RectTransform* viewport() const;
  void setViewport(RectTransform* viewport) { viewport_ = viewport; }
  bool horizontal() const noexcept { return horizontal_; }
  void setHorizontal(bool scrolls) noexcept { horizontal_ = scrolls; }
  bool vertical() const noexcept { return vertical_; }
  void setVertical(bool scrolls) noexcept { vertical_ = scrolls; }

  // Along an axis where the content fits inside the viewport the position reads 0 and setting it
  // does nothing.
  glm::vec2 normalizedPosition() const;
  void setNormalizedPosition(glm::vec2 position);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  void setHorizontalNormalizedPosition(float x);
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void setVerticalNormalizedPosition(float y);

  Event<glm::vec2>& onValueChanged() noexcept { return onValueChanged_; }

  bool handles(PointerAction action) const override { return action == PointerAction::Drag; }
  void handlePointer(PointerAction action, const PointerEvent& event, EventSystem& events) override;

 private:
  struct Extent {
    glm::vec2 viewMin, contentMin, hidden;  // viewport space; hidden = content size - view size
  };
  bool measure(Extent& out) const;
  // Moves the content by a distance in viewport space.
  void moveContent(glm::vec2 delta);

  Ref<RectTransform> content_;
  Ref<RectTransform> viewport_;
  bool horizontal_ = true;
  bool vertical_ = true;
  Event<glm::vec2> onValueChanged_;
};

}  // namespace engine::ui
