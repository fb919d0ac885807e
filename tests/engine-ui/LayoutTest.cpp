/*
 * Checks how anchors, pivot, size and canvas scale combine into screen rectangles, and how points
 * are tested against them. The fixture pins one badge to the top-right corner of a canvas, and the
 * tests change the screen, the parent or the transform and compare the result with positions
 * computed by hand. The rectangle is read back right after each change, with no engine step
 * between.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "UiScene.h"

namespace {

using engine::ui::Canvas;
using engine::ui::Rect;
using engine::ui::RectTransform;

void expectRect(Rect actual, Rect expected) {
  EXPECT_NEAR(actual.min.x, expected.min.x, 1e-3f);
  EXPECT_NEAR(actual.min.y, expected.min.y, 1e-3f);
  EXPECT_NEAR(actual.size.x, expected.size.x, 1e-3f);
  EXPECT_NEAR(actual.size.y, expected.size.y, 1e-3f);
}

// Members are built in declaration order: the canvas needs the engine, and the badge needs the
// canvas as its parent.
struct Layout : ::testing::Test {
  engine::Engine engine;
  Canvas& canvas = uitest::makeCanvas(engine, "Canvas");
  RectTransform& badge = engine.createObject("Badge", &canvas.transform()).addComponent<RectTransform>();
  void SetUp() override {
    // 100 x 50 in the top-right corner, 10 units in from both edges.
    badge.setAnchors({1, 1}, {1, 1});
    badge.setPivot({1, 1});
    badge.setSizeDelta({100, 50});
    badge.setAnchoredPosition({-10, -10});
  }
};

TEST_F(Layout, AnchoredRectanglesFollowTheScreenAsTheCanvasScales) {
  // On the 1280 x 720 screen the pivot lies at (1270, 710); taking off the size of 100 x 50 gives
  // the lower-left corner (1170, 660).
  expectRect(badge.worldRect(), {{1170, 660}, {100, 50}});
  canvas.setScreenSize({2560, 1440});
  EXPECT_FLOAT_EQ(canvas.scaleFactor(), 2.0f);
  expectRect(badge.worldRect(), {{2340, 1320}, {200, 100}});
  EXPECT_EQ(badge.anchoredPosition(), glm::vec2(-10, -10));

  canvas.setScreenSize({2560, 720});  // twice as wide, as tall: the blend of the two ratios
  // The width ratio is 2 and the height ratio 1; an even blend multiplies their square roots,
  // giving about 1.414.
  EXPECT_NEAR(canvas.scaleFactor(), std::sqrt(2.0f), 1e-5f);
  // A match of 1 uses the height alone, so 720 / 720 leaves a factor of 1.
  canvas.setMatchWidthOrHeight(1.0f);
  EXPECT_FLOAT_EQ(canvas.scaleFactor(), 1.0f);
  EXPECT_THROW(canvas.setScreenSize({0, 720}), std::invalid_argument);
}

TEST_F(Layout, StretchedRectanglesTakeTheirSizeFromTheParent) {
  RectTransform& fill = engine.createObject("Fill", &badge.transform()).addComponent<RectTransform>();
  fill.setAnchors({0, 0}, {1, 1});
  // With anchors spread over the whole parent, the size delta is added to the parent's size: 100 -
  // 20 = 80 and 50 - 10 = 40.
  fill.setSizeDelta({-20, -10});
  fill.setAnchoredPosition({0, 0});
  // rect() is measured from the widget's own pivot, here its middle, and worldRect() in screen
  // pixels.
  expectRect(fill.rect(), {{-40, -20}, {80, 40}});
  expectRect(fill.worldRect(), {{1180, 665}, {80, 40}});
  badge.setSizeDelta({200, 50});
  expectRect(fill.worldRect(), {{1080, 665}, {180, 40}});
  expectRect(badge.worldRect(), {{1070, 660}, {200, 50}});  // the badge grows leftwards from its pivot
  // Setting an absolute size stores the difference from the parent: 50 - 200 = -150 and 20 - 50 =
  // -30.
  fill.setSize({50, 20});
  EXPECT_EQ(fill.sizeDelta(), glm::vec2(-150, -30));
}

TEST_F(Layout, TheTransformIsThePlacementSoMovingItMovesTheWidget) {
  const glm::vec3 before = badge.transform().localPosition();
  // Local positions count from the canvas centre: 1270 - 640 = 630 and 710 - 360 = 350.
  EXPECT_EQ(glm::vec2(before), glm::vec2(630, 350)) << "the pivot sits 10 in from the top-right corner";
  badge.transform().setLocalPosition(before + glm::vec3(-100, 0, 0));
  EXPECT_EQ(badge.anchoredPosition(), glm::vec2(-110, -10));
  expectRect(badge.worldRect(), {{1070, 660}, {100, 50}});
}

TEST_F(Layout, HitTestsFollowScaleAndTurns) {
  struct Case {
    const char* name;
    glm::vec3 scale;
    float turnDegrees;
    glm::vec2 point;
    bool inside;
  };
  // The badge's pivot is at (1270, 710) on the screen; it spans 100 to the left and 50 down.
  const Case cases[] = {
      {"inside", {1, 1, 1}, 0, {1200, 690}, true},
      {"on the edge", {1, 1, 1}, 0, {1170, 660}, true},
      {"left of it", {1, 1, 1}, 0, {1169, 690}, false},
      {"scaled up twice", {2, 2, 1}, 0, {1100, 630}, true},
      {"scaled to nothing", {0, 0, 1}, 0, {1270, 710}, false},
      {"turned a quarter: now right of and below the pivot", {1, 1, 1}, 90, {1290, 650}, true},
      {"turned a quarter: no longer left of the pivot", {1, 1, 1}, 90, {1200, 700}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Scale and turn are both set for each case, so nothing carries over from the one before.
    // Doubled, the badge spans x 1070 to 1270 and y 610 to 710; turned by 90 degrees it spans x
    // 1270 to 1320 and y 610 to 710.
    badge.transform().setLocalScale(c.scale);
    badge.transform().setLocalEulerAngles({0, 0, c.turnDegrees});
    EXPECT_EQ(badge.contains(c.point), c.inside);
  }
  RectTransform& loose = engine.createObject("Loose").addComponent<RectTransform>();
  EXPECT_FALSE(loose.contains({0, 0})) << "no canvas, no hit";
  EXPECT_EQ(loose.canvas(), nullptr);
  EXPECT_EQ(badge.canvas(), &canvas);
}

}  // namespace
