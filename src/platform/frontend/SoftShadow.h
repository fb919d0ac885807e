#pragma once
// The soft shadow under a rounded panel: shadowLayers rounded rectangles of one colour, each grown
// by softness / shadowLayers more than the one before, blended one over another. Drawn that way a
// pixel inside is blended shadowLayers times, the HUD's costliest part on the software renderer.
// Here every pixel is drawn once with the alpha the overlapping layers add up to (k blends of
// alpha a leave 1 - (1 - a)^k of the colour), and each layer's edge keeps its one-pixel fade.
#include <glm/vec2.hpp>

#include "platform/engine/media/Color.h"

struct ImDrawList;

namespace frontend {

inline constexpr int shadowLayers = 6;

struct ShadowLayers {
  glm::vec2 topLeft{0.0f};      // of the panel, screen pixels, y down (shadow offset included)
  glm::vec2 bottomRight{0.0f};
  float radius = 0.0f;          // the panel's corner radius
  float softness = 0.0f;        // how far the outermost layer grows
  engine::Color colour;         // of one layer
};

// The alpha the layers leave at `distance` pixels outside the panel's edge (negative: inside),
// each layer covering fully up to half a pixel inside its edge and fading to nothing half a pixel
// outside it. `layerAlpha` is one layer's alpha as the GPU sees it (already in 1/255 steps).
float shadowAlpha(const ShadowLayers& shadow, float layerAlpha, float distance);

void drawSoftShadow(ImDrawList& list, const ShadowLayers& shadow);

}  // namespace frontend
