/*
 * Holds the colour helpers and the icon plate, whose margin and corners scale with the picture's
 * shorter side.
 */
#include "content/pictures/Drawing.h"

#include <algorithm>

namespace content::pictures {

engine::Color shade(engine::Color c, float f) {
  // Clamping keeps brightened channels within range; alpha is left as it was.
  return {std::clamp(c.r * f, 0.0f, 1.0f), std::clamp(c.g * f, 0.0f, 1.0f), std::clamp(c.b * f, 0.0f, 1.0f), c.a};
}

engine::Color withAlpha(engine::Color c, float alpha) { return {c.r, c.g, c.b, alpha}; }

void plate(engine::ui::PicturePainter& painter, engine::Color colour) {
  namespace shapes = engine::ui::shapes;
  const float w = static_cast<float>(painter.width());
  const float h = static_cast<float>(painter.height());
  const float m = std::min(w, h) * 0.05f;
  const float r = std::min(w, h) * 0.22f;
  // Painted back to front: a shadow 3 lower, the bright rim, then a gradient inset by 2 that
  // leaves the rim showing.
  painter.fill(shapes::roundedRect({m, m + 3.0f}, {w - m, h - m + 3.0f}, r), {0.0f, 0.0f, 0.0f, 0.35f});
  painter.fill(shapes::roundedRect({m, m}, {w - m, h - m}, r), shade(colour, 1.25f));
  painter.fillGradient(shapes::roundedRect({m + 2.0f, m + 2.0f}, {w - m - 2.0f, h - m - 2.0f}, r - 2.0f), shade(colour, 1.1f),
                       shade(colour, 0.75f));
}

}  // namespace content::pictures
