#pragma once
// Shared pieces of the game's drawn pictures: the round plate behind an icon and colour helpers.
#include "platform/engine/media/Color.h"
#include "platform/engine/ui/PicturePainter.h"

namespace content::pictures {

engine::Color shade(engine::Color colour, float factor);  // factor < 1 darker, > 1 lighter
engine::Color withAlpha(engine::Color colour, float alpha);
// A rounded plate filling the picture less a margin: lighter at the top, a thin bright rim.
void plate(engine::ui::PicturePainter& painter, engine::Color colour);

}  // namespace content::pictures
