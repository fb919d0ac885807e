/*
 * Connects the two arrow buttons to the OnRight() and OnLeft() that a derived carousel supplies,
 * and gives it helpers to reach the row and set which arrow reacts. Each helper resolves its
 * handle at the moment of use, so a missing row or button is skipped.
 */
#include "arcade/animation/Carousel.h"

#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RectTransform.h"

namespace arcade {

// The listeners hold a weak handle: a button that outlives its carousel clicks into nothing.
void Carousel::start() {
  const engine::Ref<Carousel> self(*this);
  if (engine::ui::Button* button = right.get())
    button->onClick().addListener([self] {
      if (Carousel* carousel = self.get()) carousel->OnRight();
    });
  if (engine::ui::Button* button = left.get())
    button->onClick().addListener([self] {
      if (Carousel* carousel = self.get()) carousel->OnLeft();
    });
}

engine::Transform* Carousel::row() const {
  engine::ui::RectTransform* rect = charactorSlider.get();
  return rect != nullptr ? &rect->transform() : nullptr;
}

void Carousel::setPressable(const engine::Ref<engine::ui::Button>& button, bool pressable) {
  if (engine::ui::Button* b = button.get()) b->setInteractable(pressable);
}

void Carousel::allowOnly(const engine::Ref<engine::ui::Button>& pressable, const engine::Ref<engine::ui::Button>& blocked) {
  // Blocking comes first, so this call never makes both arrows pressable at once.
  setPressable(blocked, false);
  setPressable(pressable, true);
}

}  // namespace arcade
