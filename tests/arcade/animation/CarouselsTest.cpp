/*
 * Checks the two carousel behaviours through the engine: a press on an arrow button, some stepped
 * frames, then the row's x and the buttons' enabled state. One templated scene serves both, since
 * each has the same slider, left and right fields. The character row eases towards a target set by
 * the press, while the wheel strip runs a tween between two stops. Each test that clicks steps one
 * frame first, so the behaviour has run before input arrives.
 */
#include <algorithm>

#include "arcade/animation/AnimationScene.h"
#include "arcade/animation/SlideCharactor.h"
#include "arcade/animation/SlideWheel.h"
#include "platform/engine/tween/Tween.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RectTransform.h"

namespace {

using animtest::AnimationScene;

// A row of cards with its two arrow buttons and the carousel behaviour that moves it.
template <class Carousel>
struct CarouselScene {
  CarouselScene() {
    carousel.charactorSlider = rowRect;
    carousel.left = left;
    carousel.right = right;
  }

  float x() const { return row.transform().localPosition().x; }
  // The y of 40 is a marker: tests read it back to show that a slide moves the row along x only.
  void placeAt(float at) { row.transform().setLocalPosition({at, 40.0f, 0.0f}); }
  void buttons(bool leftOn, bool rightOn) {
    left.setInteractable(leftOn);
    right.setInteractable(rightOn);
  }

  // Members initialise from top to bottom, so the engine in scene must come before the objects
  // created from it, and row before rowRect.
  AnimationScene scene;
  engine::SceneObject& row = scene.engine.createObject("Row");
  engine::ui::RectTransform& rowRect = row.addComponent<engine::ui::RectTransform>();
  engine::ui::Button& left = scene.engine.createObject("Left").addComponent<engine::ui::Button>();
  engine::ui::Button& right = scene.engine.createObject("Right").addComponent<engine::ui::Button>();
  Carousel& carousel = scene.engine.createObject("Carousel").addComponent<Carousel>();
};

using CharacterRow = CarouselScene<arcade::SlideCharactor>;
using WheelStrip = CarouselScene<arcade::SlideWheel>;

TEST(SlideCharactor, TheRightArrowEasesTheRowOneCardLeftAFractionOfTheWayEachPhysicsStep) {
  CharacterRow c;
  c.placeAt(0.0f);
  c.buttons(false, true);
  c.scene.frames(1);
  ASSERT_TRUE(c.right.click());
  EXPECT_TRUE(c.left.interactable());
  EXPECT_FLOAT_EQ(c.carousel.direction, -478.0f);

  c.scene.frames(1);
  // Speed 5 times the 0.02 s step gives 0.1 of the distance, so the first step covers 47.8 of 478.
  EXPECT_NEAR(c.x(), -47.8f, 1e-3f) << "min(1, 5 x 0.02) of the way";
  c.scene.frames(200);
  EXPECT_NEAR(c.x(), -478.0f, 0.01f);
  EXPECT_GE(c.x(), -478.0f) << "never past the target";
  EXPECT_EQ(c.row.transform().localPosition().y, 40.0f);
}

TEST(SlideCharactor, AFastRowLandsOnTheTargetInOneStep) {
  CharacterRow c;
  c.placeAt(-478.0f);
  // 200 x 0.02 = 4 is capped at 1, so one step covers the whole distance from -478 to -956.
  c.carousel.speed = 200.0f;
  c.scene.frames(1);
  c.right.click();
  c.scene.frames(1);
  EXPECT_FLOAT_EQ(c.x(), -956.0f);
}

TEST(SlideCharactor, LeftSlidesBackAndBlocksTheRightButtonWhileBelow900) {
  CharacterRow c;
  c.placeAt(-478.0f);
  c.buttons(true, false);
  c.scene.frames(1);
  c.left.click();
  // Checked before a frame runs, because the next one switches the button off again.
  EXPECT_TRUE(c.right.interactable()) << "the press enables it";
  EXPECT_FLOAT_EQ(c.carousel.direction, 0.0f);
  c.scene.frames(1);
  EXPECT_NEAR(c.x(), -430.2f, 1e-3f);
  EXPECT_FALSE(c.right.interactable()) << "blocked again while the row slides left below 900";
  c.scene.frames(200);
  EXPECT_NEAR(c.x(), 0.0f, 0.01f);
}

TEST(SlideCharactor, TheLatestPressSetsTheTargetWhileBothFlagsStaySet) {
  CharacterRow c;
  c.placeAt(0.0f);
  c.scene.frames(1);
  c.right.click();
  c.scene.frames(1);
  c.left.click();  // from -47.8: the target is now 430.2
  c.scene.frames(300);
  EXPECT_TRUE(c.carousel._isSlideRight);
  EXPECT_TRUE(c.carousel._isSlideLeft);
  EXPECT_NEAR(c.x(), 430.2f, 0.01f);
}

TEST(SlideCharactor, TheRowsEndsDecideTheButtons) {
  struct Case {
    float x;
    bool leftOn, rightOn;
  };
  // Both buttons start off, so only a true shows that the behaviour switched one on: at -3300 and
  // at 1000, but not at -3250 or 0.
  const Case cases[] = {{-3300.0f, true, false}, {1000.0f, false, true}, {0.0f, false, false}, {-3250.0f, false, false}};
  for (const Case& k : cases) {
    CharacterRow c;
    c.placeAt(k.x);
    c.buttons(false, false);
    c.scene.frames(1);
    EXPECT_EQ(c.left.interactable(), k.leftOn) << k.x;
    EXPECT_EQ(c.right.interactable(), k.rightOn) << k.x;
    EXPECT_FLOAT_EQ(c.x(), k.x) << "no press, no motion";
  }
}

TEST(SlideWheel, TheStripsPlaceDecidesTheButtonsAndBetweenTheStopsTheLeftIsOff) {
  struct Case {
    float x;
    bool leftOn, rightOn;
  };
  const Case cases[] = {{0.0f, false, true},   {-482.0f, true, false}, {-200.0f, false, true},
                        {-30.0f, false, true}, {-450.0f, true, false}};
  for (const Case& k : cases) {
    WheelStrip c;
    c.placeAt(k.x);
    // Each button starts opposite to its expected state, so a pass shows that the behaviour set
    // both.
    c.buttons(!k.leftOn, !k.rightOn);
    c.scene.frames(1);
    EXPECT_EQ(c.left.interactable(), k.leftOn) << k.x;
    EXPECT_EQ(c.right.interactable(), k.rightOn) << k.x;
  }
}

TEST(SlideWheel, ItsArrowsSpringItBetweenTheTwoStopsInHalfASecond) {
  WheelStrip c;
  c.placeAt(0.0f);
  c.scene.frames(1);
  EXPECT_FALSE(c.left.click()) << "at the first stop the left arrow is blocked";
  EXPECT_FALSE(engine::tween::isTweening(c.row));
  ASSERT_TRUE(c.right.click());
  // 25 frames of 0.02 s make the 0.5 s slide; the minimum is tracked on each frame because the
  // overshoot is gone by the landing.
  float lowest = 0.0f;
  for (int frame = 0; frame < 25; ++frame) {
    c.scene.frames(1);
    lowest = std::min(lowest, c.x());
  }
  EXPECT_FLOAT_EQ(c.x(), -482.0f) << "lands on the stop after 0.5 s";
  EXPECT_LT(lowest, -482.0f) << "a spring overshoots";
  EXPECT_EQ(c.row.transform().localPosition().y, 40.0f);
  c.scene.frames(1);
  EXPECT_TRUE(c.left.interactable());
  EXPECT_FALSE(c.right.interactable());

  EXPECT_FALSE(c.right.click()) << "at the second stop the right arrow is blocked";
  ASSERT_TRUE(c.left.click());
  // One frame more than the slide needs, so the buttons are checked after a frame at the final
  // position.
  c.scene.frames(26);
  EXPECT_FLOAT_EQ(c.x(), 0.0f);
  EXPECT_FALSE(c.left.interactable());
  EXPECT_TRUE(c.right.interactable());
}

}  // namespace
