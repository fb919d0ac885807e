#pragma once
// Writes a line of text into a drawn picture in the UI's typeface (regular or bold), for pictures
// that carry a name (a city's title on its card).
#include <string_view>

#include <glm/vec2.hpp>

#include "platform/engine/media/Color.h"
#include "platform/engine/ui/PicturePainter.h"

namespace engine::ui {

// Centred on `centre`, `pixelHeight` tall; false (and nothing drawn) when no typeface is installed.
bool writeText(PicturePainter& painter, std::string_view text, float pixelHeight, glm::vec2 centre, Color colour,
               bool bold = true);

}  // namespace engine::ui
