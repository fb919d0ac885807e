// The alpha a panel's layered shadow leaves at a distance from the panel's edge.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/frontend/SoftShadow.h"

namespace {

TEST(SoftShadow, AlphaIsWhatTheLayersCoveringThatDistanceBlendTo) {
  const float a = 0.1f;
  const auto blended = [a](float layers) { return 1.0f - std::pow(1.0f - a, layers); };
  struct Case {
    const char* what;
    float softness;
    float distance;
    float alpha;
  };
  // With softness 6 the layers' edges lie 1, 2, .. 6 px outside the panel.
  const Case cases[] = {
      {"inside the panel: all six", 6.0f, -5.0f, blended(6.0f)},
      {"on the first layer's edge: it half covers", 6.0f, 1.0f, 1.0f - (1.0f - 0.5f * a) * std::pow(1.0f - a, 5.0f)},
      {"between the third and fourth edges: three", 6.0f, 3.5f, blended(3.0f)},
      {"half a pixel past the last edge: none", 6.0f, 6.5f, 0.0f},
      {"far outside: none", 6.0f, 20.0f, 0.0f},
      {"no softness, on the edge: six half covering", 0.0f, 0.0f, 1.0f - std::pow(1.0f - 0.5f * a, 6.0f)},
      {"no softness, inside: all six", 0.0f, -1.0f, blended(6.0f)},
  };
  for (const Case& c : cases) {
    frontend::ShadowLayers shadow;
    shadow.softness = c.softness;
    EXPECT_NEAR(frontend::shadowAlpha(shadow, a, c.distance), c.alpha, 1e-5f) << c.what;
  }
}

}  // namespace
