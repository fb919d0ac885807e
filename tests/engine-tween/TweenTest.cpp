/*
 * Steps an engine by hand and checks what tweens have written to their targets after each frame.
 * The curves are tested alone first, then the tests start tweens on scene objects, advance time
 * with step and compare the transform or the recorded values. Callbacks count completions through
 * captured locals, which shows both that they fire and that they stay silent after a cancel.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/tween/Tween.h"

namespace {

using engine::Engine;
using engine::tween::Ease;

TEST(Ease, CurvesStartAtZeroLandOnOneAndKeepTheirCharacter) {
  struct Case {
    Ease curve;
    bool overshoots;
    bool aheadOfLinearEarly;
  };
  const Case cases[] = {{Ease::Linear, false, false}, {Ease::SineOut, false, true}, {Ease::Spring, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.curve));
    EXPECT_FLOAT_EQ(engine::tween::ease(c.curve, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(engine::tween::ease(c.curve, 1.0f), 1.0f);
    float highest = 0.0f;
    // Samples 101 points, both ends included. A curve without overshoot may touch 1 but must not
    // round above it.
    for (int i = 0; i <= 100; ++i) highest = std::max(highest, engine::tween::ease(c.curve, static_cast<float>(i) / 100));
    EXPECT_EQ(highest > 1.0f, c.overshoots);
    // Linear gives exactly 0.25 here, so the strict comparison counts it as not ahead.
    EXPECT_EQ(engine::tween::ease(c.curve, 0.25f) > 0.25f, c.aheadOfLinearEarly);
    EXPECT_FLOAT_EQ(engine::tween::ease(c.curve, 2.0f), 1.0f) << "progress is clamped";
  }
}

TEST(Tween, AScaleTweenFollowsItsCurveFromTheNextFrameAndCompletesOnceOnTheTarget) {
  Engine engine;
  engine::SceneObject& button = engine.createObject("Play");
  int completed = 0;
  // Curve and callback can be set after the tween is started because it first moves in the next
  // step.
  engine::tween::scale(button.transform(), {2, 2, 2}, 1.0f).ease(Ease::SineOut).onComplete([&] { ++completed; });
  std::vector<float> xs;
  // The tween needs four steps of 0.25; the two extra ones show that it rests on the target and
  // does not complete again.
  for (int i = 0; i < 6; ++i) {
    engine.step(0.25f);
    xs.push_back(button.transform().localScale().x);
  }
  ASSERT_EQ(xs.size(), 6u);
  EXPECT_FLOAT_EQ(xs[0], 1.0f + engine::tween::ease(Ease::SineOut, 0.25f));
  EXPECT_LT(xs[0], xs[1]);
  EXPECT_LT(xs[1], xs[2]);
  EXPECT_FLOAT_EQ(xs[3], 2.0f);
  EXPECT_FLOAT_EQ(xs[5], 2.0f);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(engine::tween::isTweening(button));

  // A tween started by a callback during a frame first moves in the next frame.
  engine::tween::scale(button.transform(), {1, 1, 1}, 0.25f).onComplete([&] {
    engine::tween::scale(button.transform(), {3, 3, 3}, 1.0f);
  });
  // This step ends the short tween and runs its callback, so the scale reads exactly 1 although
  // the tween to 3 has already been started.
  engine.step(0.25f);
  EXPECT_FLOAT_EQ(button.transform().localScale().x, 1.0f);
  engine.step(0.25f);
  EXPECT_GT(button.transform().localScale().x, 1.0f);
}

TEST(Tween, CoordinateTweensComposeAndFollowGameTimeUnlessTheyIgnoreIt) {
  Engine engine;
  engine::SceneObject& strip = engine.createObject("Strip");
  strip.transform().setLocalPosition({0, 0, 5});
  // Both tweens run on one transform, and each writes only its own coordinate; z keeps its 5 to
  // the end.
  engine::tween::moveLocalX(strip.transform(), -482.0f, 0.5f).ease(Ease::Spring);
  engine::tween::moveLocalY(strip.transform(), -121.0f, 0.5f).ease(Ease::Spring);
  engine::SceneObject& menu = engine.createObject("Menu");
  engine::tween::moveLocal(menu.transform(), {10, 0, 0}, 0.5f).ignoreTimeScale();
  engine.step(0.1f);
  const glm::vec3 paused = strip.transform().localPosition();
  EXPECT_NE(paused, glm::vec3(0, 0, 5));
  engine.time().setTimeScale(0.0f);
  // A whole unscaled second passes, more than the menu's 0.5, while the strip's game time stands
  // still.
  for (int i = 0; i < 10; ++i) engine.step(0.1f);
  EXPECT_EQ(strip.transform().localPosition(), paused) << "a pause holds game-time tweens";
  EXPECT_EQ(menu.transform().localPosition(), glm::vec3(10, 0, 0));
  engine.time().setTimeScale(1.0f);
  // The strip has 0.4 left; a fifth step leaves room for rounding in the summed time.
  for (int i = 0; i < 5; ++i) engine.step(0.1f);
  EXPECT_EQ(strip.transform().localPosition(), glm::vec3(-482, -121, 5));
}

TEST(Tween, CancellingOrDestroyingTheTargetStopsItWithoutItsCallback) {
  Engine engine;
  engine::SceneObject& card = engine.createObject("Card");
  engine::SceneObject& gauge = engine.createObject("Gauge");
  int completed = 0;
  std::vector<float> values;
  engine::tween::scale(card.transform(), {0.9f, 0.9f, 0.9f}, 0.5f).onComplete([&] { ++completed; });
  // With steps of 0.1 out of 0.4 the setter receives 0.25 and then 0.5, and nothing after the
  // gauge is destroyed.
  auto fill = engine::tween::value(gauge, 0.0f, 1.0f, 0.4f, [&](float v) { values.push_back(v); });
  fill.onComplete([&] { ++completed; });
  engine.step(0.1f);
  engine.step(0.1f);
  EXPECT_TRUE(engine::tween::isTweening(card));
  engine::tween::cancel(card);
  // Cancelling leaves the scale where the last frame put it, neither back at 1 nor on to 0.9.
  const glm::vec3 heldAt = card.transform().localScale();
  engine.destroy(gauge);
  for (int i = 0; i < 5; ++i) engine.step(0.1f);
  EXPECT_EQ(card.transform().localScale(), heldAt);
  // The handle can still be asked after its target is gone.
  EXPECT_FALSE(fill.isRunning());
  EXPECT_EQ(values, (std::vector<float>{0.25f, 0.5f}));
  EXPECT_EQ(completed, 0);
}

}  // namespace
