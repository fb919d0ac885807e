/*
 * Turns shapes given in pixels with y up into draw-list commands with y down, flipping positions
 * just before they reach the list. Partial fills are worked out as fractions of the unit square,
 * which pointIn maps onto the quad and lerpUv onto its texture coordinates, so shape and picture
 * are cut alike. Commands pile up in call order, later ones over earlier ones, and a pushed clip
 * holds until its matching pop.
 */
#include "platform/frontend/UiPainter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include <glm/common.hpp>
#include <imgui.h>

#include "platform/frontend/SoftShadow.h"
#include "platform/frontend/UiFonts.h"

namespace frontend {

namespace {

ImU32 packed(engine::Color c) { return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a)); }

ImVec2 im(glm::vec2 p) { return {p.x, p.y}; }

ImTextureID textureId(unsigned texture) {
  return reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(texture));
}

// The part of the unit square a horizontal or vertical fill shows, as (min, max) fractions.
std::pair<glm::vec2, glm::vec2> linearPart(const engine::ui::Image& image) {
  // With amount 0.25, a horizontal fill from origin 1 spans (0.75, 0) to (1, 1); from any other
  // origin it spans (0, 0) to (0.25, 1).
  const float f = image.fillAmount();
  const bool fromFar = image.fillOrigin() == 1;
  if (image.fillMethod() == engine::ui::FillMethod::Horizontal) {
    return fromFar ? std::pair{glm::vec2(1.0f - f, 0.0f), glm::vec2(1.0f)} : std::pair{glm::vec2(0.0f), glm::vec2(f, 1.0f)};
  }
  return fromFar ? std::pair{glm::vec2(0.0f, 1.0f - f), glm::vec2(1.0f)} : std::pair{glm::vec2(0.0f), glm::vec2(1.0f, f)};
}

glm::vec2 lerpUv(const QuadFill& fill, glm::vec2 f) {
  // uv corners: bottom left, top left, top right, bottom right.
  const glm::vec2 bottom = fill.uv[0] + (fill.uv[3] - fill.uv[0]) * f.x;
  const glm::vec2 top = fill.uv[1] + (fill.uv[2] - fill.uv[1]) * f.x;
  return bottom + (top - bottom) * f.y;
}

}  // namespace

engine::ui::Rect boundsOf(const Corners& c) {
  // Starts from a real corner, not zero, so the box isn't stretched to the screen's origin.
  glm::vec2 lo = c[0];
  glm::vec2 hi = c[0];
  for (const glm::vec2& p : c) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  return {lo, hi - lo};
}

// Blends along the bottom and top edges first, then between the two, so it also works on rotated
// quads; (0.5, 0.5) gives the centre.
glm::vec2 pointIn(const Corners& c, glm::vec2 f) {
  const glm::vec2 bottom = c[0] + (c[3] - c[0]) * f.x;
  const glm::vec2 top = c[1] + (c[2] - c[1]) * f.x;
  return bottom + (top - bottom) * f.y;
}

void UiPainter::quad(const Corners& c, engine::Color color, const QuadFill& fill) {
  if (color.a <= 0.0f) return;
  // In top-left order: top left, top right, bottom right, bottom left.
  if (fill.texture == 0) {
    list_.AddQuadFilled(im(flip(c[1])), im(flip(c[2])), im(flip(c[3])), im(flip(c[0])), packed(color));
  } else {
    // Corners and texture coordinates go in the same order, 1, 2, 3, 0; changing one without the
    // other would turn or mirror the picture.
    list_.AddImageQuad(textureId(fill.texture), im(flip(c[1])), im(flip(c[2])), im(flip(c[3])), im(flip(c[0])),
                       im(fill.uv[1]), im(fill.uv[2]), im(fill.uv[3]), im(fill.uv[0]), packed(color));
  }
}

void UiPainter::filled(const Corners& c, engine::Color color, const engine::ui::Image& image, const QuadFill& fill) {
  const float amount = image.fillAmount();
  if (amount <= 0.0f || color.a <= 0.0f) return;
  if (image.fillMethod() != engine::ui::FillMethod::Radial360) {
    const auto [lo, hi] = linearPart(image);
    const Corners part{pointIn(c, lo), pointIn(c, {lo.x, hi.y}), pointIn(c, hi), pointIn(c, {hi.x, lo.y})};
    QuadFill partFill = fill;
    partFill.uv = {lerpUv(fill, lo), lerpUv(fill, {lo.x, hi.y}), lerpUv(fill, hi), lerpUv(fill, {hi.x, lo.y})};
    quad(part, color, partFill);
    return;
  }
  // Radial: a fan from the centre, clockwise from the origin side (0 bottom, 1 right, 2 top, 3 left).
  constexpr int segments = 72;
  constexpr float quarter = 0.5f * std::numbers::pi_v<float>;
  constexpr float originAngle[] = {0.0f, 3.0f * quarter, 2.0f * quarter, quarter};
  // The double modulo keeps the index within 0 to 3 even for a negative origin: -1 becomes 3, the
  // left side.
  const float start = originAngle[((image.fillOrigin() % 4) + 4) % 4];
  // A full circle gets 72 slices of 5 degrees, an amount of 0.25 gets 18. There must be at least
  // one, as the angle below is divided by steps.
  const int steps = std::max(1, static_cast<int>(std::ceil(amount * segments)));
  std::vector<glm::vec2> fan;
  fan.push_back(pointIn(c, glm::vec2(0.5f)));
  for (int i = 0; i <= steps; ++i) {
    // Angle 0 points down; clockwise on screen runs bottom, left, top, right.
    const float a = start + amount * 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(steps);
    glm::vec2 d{-std::sin(a), -std::cos(a)};
    // Dividing by the larger component moves the point from the circle out to the square's edge:
    // at 45 degrees (-0.71, -0.71) becomes (-1, -1), which maps to fraction (0, 0), the bottom
    // left corner.
    d /= std::max(std::fabs(d.x), std::fabs(d.y));
    fan.push_back(pointIn(c, d * 0.5f + 0.5f));
  }
  // Each slice is convex; draw them as triangles so any amount works.
  for (std::size_t i = 1; i + 1 < fan.size(); ++i) {
    list_.AddTriangleFilled(im(flip(fan[0])), im(flip(fan[i])), im(flip(fan[i + 1])), packed(color));
  }
}

void UiPainter::panel(const engine::ui::Rect& r, engine::Color color, const engine::ui::ImageShape& shape, const QuadFill& fill) {
  const glm::vec2 topLeft = flip({r.min.x, r.max().y});
  const glm::vec2 bottomRight = flip({r.max().x, r.min.y});
  // Limited to half the shorter side so that opposite corners can't overlap: a 100 by 40 panel
  // asking for 30 gets 20.
  const float radius = std::min({shape.cornerRadius, r.size.x / 2.0f, r.size.y / 2.0f});
  if (shape.shadow.a > 0.0f && color.a > 0.0f) {
    // The offset is a direction with y up, so only its sign changes here; flip would also add the
    // screen height.
    const glm::vec2 offset{shape.shadowOffset.x, -shape.shadowOffset.y};
    engine::Color layer = shape.shadow;
    layer.a *= color.a / static_cast<float>(shadowLayers) * 1.6f;
    drawSoftShadow(list_, {topLeft + offset, bottomRight + offset, radius, shape.shadowSoftness, layer});
  }
  if (color.a > 0.0f) {
    if (fill.texture == 0) {
      list_.AddRectFilled(im(topLeft), im(bottomRight), packed(color), radius);
    } else {
      list_.AddImageRounded(textureId(fill.texture), im(topLeft), im(bottomRight), im(fill.uv[1]), im(fill.uv[3]), packed(color),
                            radius);
    }
  }
  if (shape.sheen > 0.0f && color.a > 0.0f) {
    // The sheen covers the top half only, so its lower corners stay square where it meets the
    // middle of the panel.
    const engine::Color light{1.0f, 1.0f, 1.0f, shape.sheen * color.a};
    const glm::vec2 middle{bottomRight.x, (topLeft.y + bottomRight.y) / 2.0f};
    list_.AddRectFilled(im(topLeft), im(middle), packed(light), radius, ImDrawFlags_RoundCornersTop);
  }
  if (shape.outline.a > 0.0f && shape.outlineWidth > 0.0f) {
    // A stroke is centred on its path, so moving the path in by half the width keeps the outline
    // inside the panel; the radius shrinks by the same amount to stay concentric.
    const glm::vec2 inset{shape.outlineWidth / 2.0f};
    list_.AddRect(im(topLeft + inset), im(bottomRight - inset), packed(shape.outline), std::max(0.0f, radius - inset.x), 0,
                  shape.outlineWidth);
  }
}

// The points must form a convex shape, as the list fills them without checking.
void UiPainter::polygon(const glm::vec2* points, int count, engine::Color color) {
  std::vector<ImVec2> flipped;
  for (int i = 0; i < count; ++i) flipped.push_back(im(flip(points[i])));
  list_.AddConvexPolyFilled(flipped.data(), count, packed(color));
}

void UiPainter::line(glm::vec2 from, glm::vec2 to, engine::Color color, float thickness) {
  list_.AddLine(im(flip(from)), im(flip(to)), packed(color), thickness);
}

void UiPainter::circle(glm::vec2 centre, float radius, engine::Color color) {
  list_.AddCircleFilled(im(flip(centre)), radius, packed(color));
}

void UiPainter::text(const TextBlock& block, glm::vec2 topLeft) {
  // Only the block's origin is flipped: piece offsets already count downward from the top left.
  const glm::vec2 origin = flip(topLeft);
  for (const PlacedText& piece : block.pieces) {
    if (piece.color.a <= 0.0f || piece.text.empty()) continue;
    list_.AddText(fonts_.pick(piece.style), piece.style.size, im(origin + piece.offset), packed(piece.color),
                  piece.text.data(), piece.text.data() + piece.text.size());
  }
}

void UiPainter::pushClip(glm::vec2 min, glm::vec2 max) {
  // Flipping swaps top and bottom, so max.y goes into the upper left corner. The final true
  // intersects with the current clip, so a nested area can't draw outside its parent.
  list_.PushClipRect(im(flip({min.x, max.y})), im(flip({max.x, min.y})), true);
}

void UiPainter::popClip() { list_.PopClipRect(); }

}  // namespace frontend
