#pragma once
// The carousels' arrow buttons: which of the two a player can press. A missing button is skipped.
#include "platform/engine/Ref.h"

namespace engine::ui {
class Button;
}

namespace arcade {

void setPressable(const engine::Ref<engine::ui::Button>& button, bool pressable);
// Makes pressable the one and not the other.
void allowOnly(const engine::Ref<engine::ui::Button>& pressable, const engine::Ref<engine::ui::Button>& blocked);

}  // namespace arcade
