#include "platform/frontend/SoftShadow.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <array>

#include <imgui.h>

namespace frontend {

namespace {

constexpr int cornerSegments = 8;
constexpr int loopPoints = 4 * (cornerSegments + 1);

float quantized(float alpha) { return std::round(std::clamp(alpha, 0.0f, 1.0f) * 255.0f) / 255.0f; }

// The distance of layer i's edge (1-based) outside the panel's.
float layerEdge(const ShadowLayers& shadow, int i) { return shadow.softness * static_cast<float>(i) / static_cast<float>(shadowLayers); }

// The panel's outline grown by `grow` pixels (its corners' radii too), clockwise from the top left
// corner's start, always loopPoints points so that neighbouring outlines join point to point.
void outline(const ShadowLayers& shadow, float grow, ImVec2* points) {
  const float r = std::max(0.0f, shadow.radius + grow);
  const glm::vec2 lo = shadow.topLeft - glm::vec2(grow);
  const glm::vec2 hi = shadow.bottomRight + glm::vec2(grow);
  const glm::vec2 centres[4] = {{lo.x + r, lo.y + r}, {hi.x - r, lo.y + r}, {hi.x - r, hi.y - r}, {lo.x + r, hi.y - r}};
  int n = 0;
  for (int corner = 0; corner < 4; ++corner) {
    // Screen y runs down: the top left corner's arc runs from pointing left to pointing up.
    const float start = std::numbers::pi_v<float> * (1.0f + 0.5f * static_cast<float>(corner));
    for (int s = 0; s <= cornerSegments; ++s) {
      const float a = start + 0.5f * std::numbers::pi_v<float> * static_cast<float>(s) / cornerSegments;
      points[n++] = ImVec2(centres[corner].x + r * std::cos(a), centres[corner].y + r * std::sin(a));
    }
  }
}

ImU32 withAlpha(engine::Color c, float alpha) { return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, alpha)); }

}  // namespace

float shadowAlpha(const ShadowLayers& shadow, float layerAlpha, float distance) {
  float left = 1.0f;  // the share of what lies below that shows through
  for (int i = 1; i <= shadowLayers; ++i) {
    const float coverage = std::clamp(layerEdge(shadow, i) + 0.5f - distance, 0.0f, 1.0f);
    left *= 1.0f - layerAlpha * coverage;
  }
  return 1.0f - left;
}

void drawSoftShadow(ImDrawList& list, const ShadowLayers& shadow) {
  if (shadow.colour.a <= 0.0f) return;
  const float layerAlpha = quantized(shadow.colour.a);
  // Where the alpha bends: half a pixel either side of each layer's edge; linear in between.
  std::array<float, 2 * shadowLayers> bends{};
  for (int i = 1; i <= shadowLayers; ++i) {
    bends[static_cast<std::size_t>(2 * i - 2)] = layerEdge(shadow, i) - 0.5f;
    bends[static_cast<std::size_t>(2 * i - 1)] = layerEdge(shadow, i) + 0.5f;
  }
  std::sort(bends.begin(), bends.end());
  const auto used = std::unique(bends.begin(), bends.end());

  const ImVec2 uv = ImGui::GetFontTexUvWhitePixel();
  const int loops = static_cast<int>(used - bends.begin());
  // A fan over the inside of the first outline, then a band between each outline and the next.
  list.PrimReserve(3 * (loopPoints - 2) + 6 * loopPoints * (loops - 1), loopPoints * loops);
  const auto base = static_cast<unsigned>(list._VtxCurrentIdx);
  ImVec2 points[loopPoints];
  for (int l = 0; l < loops; ++l) {
    outline(shadow, bends[static_cast<std::size_t>(l)], points);
    const ImU32 colour = withAlpha(shadow.colour, shadowAlpha(shadow, layerAlpha, bends[static_cast<std::size_t>(l)]));
    for (const ImVec2& p : points) list.PrimWriteVtx(p, uv, colour);
  }
  auto index = [&](int loop, int point) { return static_cast<ImDrawIdx>(base + static_cast<unsigned>(loop * loopPoints + point % loopPoints)); };
  for (int p = 1; p + 1 < loopPoints; ++p) {
    list.PrimWriteIdx(index(0, 0));
    list.PrimWriteIdx(index(0, p));
    list.PrimWriteIdx(index(0, p + 1));
  }
  for (int l = 0; l + 1 < loops; ++l) {
    for (int p = 0; p < loopPoints; ++p) {
      list.PrimWriteIdx(index(l, p));
      list.PrimWriteIdx(index(l + 1, p));
      list.PrimWriteIdx(index(l + 1, p + 1));
      list.PrimWriteIdx(index(l, p));
      list.PrimWriteIdx(index(l + 1, p + 1));
      list.PrimWriteIdx(index(l, p + 1));
    }
  }
}

}  // namespace frontend
