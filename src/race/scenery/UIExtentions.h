#pragma once
// Small helpers for interface widgets.
namespace engine::ui {
class Graphic;
}

namespace race::UIExtentions {

// Replaces the alpha of the graphic's colour, keeping red, green and blue.
void SetAlpha(engine::ui::Graphic& graphic, float newAlpha);

}  // namespace race::UIExtentions
