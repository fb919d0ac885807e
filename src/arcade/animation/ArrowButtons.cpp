/*
 * Sets which carousel arrows can be pressed, through one helper that ignores missing buttons.
 */
#include "arcade/animation/ArrowButtons.h"

#include "platform/engine/ui/Button.h"

namespace arcade {

void setPressable(const engine::Ref<engine::ui::Button>& button, bool pressable) {
  if (engine::ui::Button* b = button.get()) b->setInteractable(pressable);
}

void allowOnly(const engine::Ref<engine::ui::Button>& pressable, const engine::Ref<engine::ui::Button>& blocked) {
  // Blocking comes first, so a button passed as both ends up pressable.
  setPressable(blocked, false);
  setPressable(pressable, true);
}

}  // namespace arcade
