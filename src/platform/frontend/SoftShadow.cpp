#include "platform/frontend/SoftShadow.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include <imgui.h>

namespace frontend {

namespace {

// The drawing library rounds a corner with a quarter of a 48-sided circle, skipping samples for
// small radii; the outlines here put a point at each of the 13 samples of a quarter, on the
// library's polygon, so that they trace its shapes exactly and join point to point.
constexpr int cornerSamples = 12;
constexpr int loopPoints = 4 * (cornerSamples + 1);
constexpr float circleError = 0.3f;  // the library's default tessellation error, in pixels

float quantized(float alpha) { return std::round(std::clamp(alpha, 0.0f, 1.0f) * 255.0f) / 255.0f; }

// The distance of layer i's edge (1-based) outside the panel's.
float layerEdge(const ShadowLayers& shadow, int i) { return shadow.softness * static_cast<float>(i) / static_cast<float>(shadowLayers); }

// Samples the library steps over on a corner of this radius.
int sampleStep(float radius) {
  const int segments = std::clamp((static_cast<int>(std::ceil(std::numbers::pi_v<float> / std::acos(1.0f - std::min(circleError, radius) / radius))) + 1) / 2 * 2, 4, 512);
  return std::clamp(4 * cornerSamples / segments, 1, cornerSamples);
}

// Layer `layer`'s rounded rectangle (its corner radius as the library clamps it) moved `shift`
// pixels outward, clockwise from the top left corner's start, loopPoints points.
void outline(const ShadowLayers& shadow, int layer, float shift, ImVec2* points) {
  const float grow = layerEdge(shadow, layer);
  const glm::vec2 lo = shadow.topLeft - glm::vec2(grow);
  const glm::vec2 hi = shadow.bottomRight + glm::vec2(grow);
  float r = std::min({shadow.radius + grow, (hi.x - lo.x) * 0.5f - 1.0f, (hi.y - lo.y) * 0.5f - 1.0f});
  if (r < 0.5f) r = 0.0f;
  const int step = r > 0.0f ? sampleStep(r) : cornerSamples;
  const glm::vec2 centres[4] = {{lo.x + r, lo.y + r}, {hi.x - r, lo.y + r}, {hi.x - r, hi.y - r}, {lo.x + r, hi.y - r}};
  int n = 0;
  for (int corner = 0; corner < 4; ++corner) {
    // Screen y runs down: the top left corner's arc runs from pointing left to pointing up.
    auto at = [&](int sample) {
      const float a = std::numbers::pi_v<float> * (1.0f + 0.5f * static_cast<float>(corner) + 0.5f * static_cast<float>(sample) / cornerSamples);
      return centres[corner] + glm::vec2(std::cos(a), std::sin(a)) * (r + shift);
    };
    for (int sample = 0; sample <= cornerSamples; ++sample) {
      // Between the library's points the outline runs straight.
      const int before = std::min(sample / step * step, cornerSamples);
      const int after = std::min(before + step, cornerSamples);
      const float t = after == before ? 0.0f : static_cast<float>(sample - before) / static_cast<float>(after - before);
      const glm::vec2 p = at(before) + (at(after) - at(before)) * t;
      points[n++] = ImVec2(p.x, p.y);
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
  struct Bend {
    float distance;
    int layer;
    float shift;
  };
  std::array<Bend, 2 * shadowLayers> bends{};
  for (int i = 1; i <= shadowLayers; ++i) {
    bends[static_cast<std::size_t>(2 * i - 2)] = {layerEdge(shadow, i) - 0.5f, i, -0.5f};
    bends[static_cast<std::size_t>(2 * i - 1)] = {layerEdge(shadow, i) + 0.5f, i, 0.5f};
  }
  std::sort(bends.begin(), bends.end(), [](const Bend& a, const Bend& b) { return a.distance < b.distance; });
  const auto used = std::unique(bends.begin(), bends.end(), [](const Bend& a, const Bend& b) { return a.distance == b.distance; });

  const ImVec2 uv = ImGui::GetFontTexUvWhitePixel();
  const int loops = static_cast<int>(used - bends.begin());
  // A fan over the inside of the first outline, then a band between each outline and the next.
  list.PrimReserve(3 * (loopPoints - 2) + 6 * loopPoints * (loops - 1), loopPoints * loops);
  const auto base = static_cast<unsigned>(list._VtxCurrentIdx);
  ImVec2 points[loopPoints];
  for (int l = 0; l < loops; ++l) {
    const Bend& bend = bends[static_cast<std::size_t>(l)];
    outline(shadow, bend.layer, bend.shift, points);
    const ImU32 colour = withAlpha(shadow.colour, shadowAlpha(shadow, layerAlpha, bend.distance));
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
