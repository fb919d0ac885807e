// The post-processing colour grading as the final pass applies it.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/engine/Engine.h"
#include "platform/frontend/ColorGradingParams.h"

namespace {

// Turns grading settings into shader-ready parameters and folds volumes into one setting, checking
// both against hand-computed results. Single settings go through gradingParams, which yields a
// per-channel balance and a contrast factor. Volumes placed in a live engine go through
// blendVolumes, which yields a setting of the same type that gradingParams accepts. The luma
// weights add up to 1, so an untouched white of (1, 1, 1) has a brightness of exactly 1.
const glm::vec3 luma{0.2126f, 0.7152f, 0.0722f};

// Leaves enabled at its default. The warm case relies on that default being on, because a setting
// that is switched off comes out neutral.
engine::ColorGrading grading(float temperature, float tint, float contrast) {
  engine::ColorGrading g;
  g.temperature = temperature;
  g.tint = tint;
  g.contrast = contrast;
  return g;
}

TEST(ColorGrading, WhiteBalanceAndContrast) {
  struct Case {
    const char* what;
    engine::ColorGrading in;
    bool redAboveBlue, blueAboveRed, greenLowest;
    float contrast;
  };
  // The expected factors follow 1 + contrast / 100: 50 gives 1.5 and -100 gives 0, while 400 would
  // give 5 but stops at 2.
  const Case cases[] = {
      {"warm", grading(60, 0, 0), true, false, false, 1.0f},
      {"cool", grading(-60, 0, 0), false, true, false, 1.0f},
      {"magenta", grading(0, 80, 0), false, false, true, 1.0f},
      {"more contrast", grading(0, 0, 50), false, false, false, 1.5f},
      {"flat", grading(0, 0, -100), false, false, false, 0.0f},
      {"beyond the range", grading(0, 0, 400), false, false, false, 2.0f},
  };
  for (const Case& c : cases) {
    const frontend::GradingParams p = frontend::gradingParams(c.in);
    EXPECT_EQ(p.balance.r > p.balance.b, c.redAboveBlue) << c.what;
    EXPECT_EQ(p.balance.b > p.balance.r, c.blueAboveRed) << c.what;
    // Both comparisons are strict, so equal channels count as "not lowest" and the contrast rows
    // expect false here.
    EXPECT_EQ(p.balance.g < p.balance.r && p.balance.g < p.balance.b, c.greenLowest) << c.what;
    EXPECT_NEAR(glm::dot(p.balance, luma), 1.0f, 1e-5f) << c.what << ": white keeps its brightness";
    EXPECT_FLOAT_EQ(p.contrast, c.contrast) << c.what;
  }
  EXPECT_TRUE(frontend::gradingParams(grading(0, 0, 0)).neutral());
  // Every value is far from zero, so a neutral result can only come from the enabled flag.
  engine::ColorGrading off = grading(80, 80, 80);
  off.enabled = false;
  EXPECT_TRUE(frontend::gradingParams(off).neutral());
}

TEST(ColorGrading, VolumesLayerByWeightAndOnlyActiveGlobalEnabledOnesCount) {
  engine::Engine engine;
  // Each call makes its own profile, so changing one volume's grading leaves the others alone. The
  // returned reference lets the caller adjust the volume in the same statement.
  auto volume = [&](const char* name, float temperature, float weight) -> engine::PostProcessVolume& {
    auto& v = engine.createObject(name).addComponent<engine::PostProcessVolume>();
    v.setSharedProfile(std::make_shared<engine::PostProcessProfile>(name));
    v.profile().colorGrading.temperature = temperature;
    v.setWeight(weight);
    return v;
  };
  EXPECT_FALSE(frontend::blendVolumes(engine).enabled);
  volume("Base", 40.0f, 1.0f);
  volume("Half", 80.0f, 0.5f);
  volume("Local", -100.0f, 1.0f).setGlobal(false);
  volume("Off", -100.0f, 1.0f).setEnabled(false);
  volume("Graded off", -100.0f, 1.0f).profile().colorGrading.enabled = false;
  volume("Inactive", -100.0f, 1.0f).sceneObject().setActive(false);
  // Base at weight 1 gives 40, then Half moves it half way to 80: 40 + (80 - 40) * 0.5 = 60. A
  // weighted average would give about 53. The four volumes at -100 have full weight, so counting
  // one of them would pull the result far from 60.
  const engine::ColorGrading blended = frontend::blendVolumes(engine);
  EXPECT_TRUE(blended.enabled);
  EXPECT_FLOAT_EQ(blended.temperature, 60.0f);
}

}  // namespace
