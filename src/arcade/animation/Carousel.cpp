#include "arcade/animation/Carousel.h"

#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RectTransform.h"

namespace arcade {

engine::Transform* Carousel::row() const {
  engine::ui::RectTransform* rect = charactorSlider.get();
  return rect != nullptr ? &rect->transform() : nullptr;
}

void Carousel::setPressable(const engine::Ref<engine::ui::Button>& button, bool pressable) {
  if (engine::ui::Button* b = button.get()) b->setInteractable(pressable);
}

void Carousel::allowOnly(const engine::Ref<engine::ui::Button>& pressable, const engine::Ref<engine::ui::Button>& blocked) {
  setPressable(blocked, false);
  setPressable(pressable, true);
}

}  // namespace arcade
