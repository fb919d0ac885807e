/*
 * Checks the gauges that show speed, gear and revs. Each test creates a gauge with the texts and
 * needles it needs, sets a speed or drives a real car, steps frames and compares the display with
 * values worked out from the same speed or revs. Needles are compared as rotations through
 * turnedBy. The target of Speedometer is static, so the tests that set it clear it again at the
 * end, whereas SpeedoMeterManager follows the player of the race fixture.
 */
#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "HudFixture.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/kit/KitLayers.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "race/hud/CarStateUI.h"
#include "race/hud/SpeedoMeterManager.h"
#include "race/hud/Speedometer.h"

namespace {

// Whether a rotation is the turn about the screen's forward axis by `degrees`.
bool turnedBy(const glm::quat& rotation, float degrees) {
  const glm::quat expected = glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f));
  // A quaternion and its negative are the same rotation, hence the absolute value. The limit
  // allows a difference of about half a degree.
  return std::abs(glm::dot(rotation, expected)) > 0.99999f;
}

class GaugesTest : public hudtest::HudFixture {
 protected:
  engine::ui::Text& text(const char* name) { return engine_->createObject(name).addComponent<engine::ui::Text>(); }
  engine::ui::RectTransform& needle(const char* name) {
    return engine_->createObject(name).addComponent<engine::ui::RectTransform>();
  }
};

TEST(CarStateUISpeedText, RoundsToWholeKilometresWithAtLeastThreeDigits) {
  const struct {
    float kmh;
    // Three digits are a minimum and not a limit: 7.2 is padded to 007, while 999.5 rounds up to
    // 1000.
    const char* shown;
  } cases[] = {{44.6f, "045"}, {123.4f, "123"}, {0.0f, "000"}, {0.4f, "000"}, {7.2f, "007"}, {999.5f, "1000"}};
  for (const auto& c : cases) EXPECT_EQ(race::CarStateUI::speedText(c.kmh), c.shown) << c.kmh;
}

TEST_F(GaugesTest, CarStateUIRefreshesEveryFourthFrameAndTurnsTheRevNeedleEveryFrame) {
  ground(kit::KitLayers::road);
  kit::CarController& car = playerCar();
  // Lets the car settle on the ground for a second before the panel is added.
  frames(60);
  auto& panel = engine_->createObject("CarState").addComponent<race::CarStateUI>();
  panel.SpeedText = text("Speed");
  panel.CurrentGearText = text("Gear");
  panel.TahometerArrow = needle("Tahometer");

  std::vector<int> refreshFrames;
  std::string lastShown;
  for (int i = 1; i <= 120; ++i) {
    car.updateControls(0.0f, 1.0f, false);
    frames(1);
    // The full scale is 315 degrees in the negative direction, so half of the maximum revs stands
    // at -157.5.
    const float angle = -315.0f * car.engineRpm() / car.maxRpm();
    ASSERT_TRUE(turnedBy(panel.TahometerArrow->transform().localRotation(), angle)) << "frame " << i;
    // The counter is back at 0 in a frame that refreshed the texts. In the other frames they must
    // still equal the previous ones, even though the car is speeding up.
    if (panel.CurrentFrame == 0) {
      refreshFrames.push_back(i);
      EXPECT_EQ(panel.SpeedText->text(), race::CarStateUI::speedText(car.speedKmh())) << "frame " << i;
      EXPECT_EQ(panel.CurrentGearText->text(), std::to_string(car.currentGear())) << "frame " << i;
    } else {
      EXPECT_EQ(panel.SpeedText->text(), lastShown) << "frame " << i << " keeps the last refresh";
    }
    lastShown = panel.SpeedText->text();
  }
  // 120 frames with a refresh every fourth make 30.
  ASSERT_EQ(refreshFrames.size(), 30u);
  for (std::size_t i = 1; i < refreshFrames.size(); ++i) EXPECT_EQ(refreshFrames[i] - refreshFrames[i - 1], 4);
  // A parked car would show the same text in every frame, and the checks above would prove little.
  EXPECT_GT(car.speedKmh(), 20.0f) << "the car really drove";
}

TEST_F(GaugesTest, CarStateUIWaitsForAPlayerCar) {
  auto& panel = engine_->createObject("CarState").addComponent<race::CarStateUI>();
  panel.SpeedText = text("Speed");
  // A text the panel would not produce, so any write to the label would show.
  panel.SpeedText->setText("---");
  // Eight frames span two refresh periods, yet without a car the counter must not move from 0
  // either.
  frames(8);
  EXPECT_EQ(panel.SpeedText->text(), "---");
  EXPECT_EQ(panel.CurrentFrame, 0);
}

// A body gliding on without gravity or drag, so its speed is exactly the one set.
TEST_F(GaugesTest, SpeedometerShowsDoubledMilesPerHourAndClampsItsNeedle) {
  engine::SceneObject& body = engine_->createObject("Body");
  body.addComponent<physics::BoxCollider>();
  auto& rigidbody = body.addComponent<physics::Rigidbody>();
  rigidbody.setUseGravity(false);
  rigidbody.setDrag(0.0f);
  race::Speedometer::target = rigidbody;
  auto& gauge = engine_->createObject("Speedometer").addComponent<race::Speedometer>();
  gauge.speedLabel = text("Label");
  gauge.arrow = needle("Arrow");
  // The dial runs from 90 down to -90 degrees over 180 units, so one unit of shown speed is one
  // degree.
  gauge.maxSpeed = 180.0f;
  gauge.minSpeedArrowAngle = 90.0f;
  gauge.maxSpeedArrowAngle = -90.0f;

  const struct {
    // At 10 m/s the speed is 22.37 miles per hour and is shown doubled as 44.74: the label drops
    // the fraction to give 44, and the needle stands at 90 - 44.74 = 45.26 degrees. At 60 m/s the
    // doubled value is 268.4, past the end of the scale, so the needle stops at -90 while the
    // label still reads 268.
    float metresPerSecond;
    const char* label;
    float arrowDegrees;
  } cases[] = {{0.0f, "0", 90.0f}, {10.0f, "44", 90.0f - 180.0f * 44.738726f / 180.0f}, {60.0f, "268", -90.0f}};
  for (const auto& c : cases) {
    rigidbody.setVelocity({0.0f, 0.0f, c.metresPerSecond});
    frames(1);
    // The field keeps the plain miles per hour; the doubling is seen only in the label and the
    // needle.
    EXPECT_NEAR(gauge.speed, c.metresPerSecond * 2.2369363f, 1e-3f);
    EXPECT_EQ(gauge.speedLabel->text(), c.label) << c.metresPerSecond;
    EXPECT_TRUE(turnedBy(gauge.arrow->transform().localRotation(), c.arrowDegrees)) << c.metresPerSecond;
  }
  // The target is static and would otherwise carry over to later tests, after this body's engine
  // is gone.
  race::Speedometer::target = nullptr;
}

TEST_F(GaugesTest, SpeedometerWithoutLabelArrowOrScaleStillReadsTheSpeed) {
  auto& rigidbody = engine_->createObject("Body").addComponent<physics::Rigidbody>();
  rigidbody.setUseGravity(false);
  rigidbody.setDrag(0.0f);
  race::Speedometer::target = rigidbody;
  auto& bare = engine_->createObject("Bare").addComponent<race::Speedometer>();
  auto& unscaled = engine_->createObject("Unscaled").addComponent<race::Speedometer>();
  // maxSpeed is left unset here, so there is no scale to divide by and the needle is expected at
  // its minimum angle.
  unscaled.arrow = needle("Arrow");
  unscaled.minSpeedArrowAngle = 30.0f;
  // Moves along x, where the test above used z, so the reading must not depend on direction.
  rigidbody.setVelocity({10.0f, 0.0f, 0.0f});
  frames(1);
  EXPECT_NEAR(bare.speed, 22.369363f, 1e-3f);
  EXPECT_TRUE(turnedBy(unscaled.arrow->transform().localRotation(), 30.0f)) << "no scale: the needle rests";
  race::Speedometer::target = nullptr;
}

TEST_F(GaugesTest, SpeedoMeterManagerSpreadsTheDialFromStartToEnd) {
  engine::SceneObject& hand = engine_->createObject("Needle");
  auto& dial = engine_->createObject("Dial").addComponent<race::SpeedoMeterManager>();
  dial.Needle = hand;
  const struct {
    float speed;
    // The dial covers 120 degrees, from 220 to 340, for speeds of 0 to 180: 90 is half of that,
    // 220 + 60 = 280.
    float degrees;
  } cases[] = {{0.0f, 220.0f}, {90.0f, 280.0f}, {180.0f, 340.0f}};
  for (const auto& c : cases) {
    dial.vechileSpeed = c.speed;
    // Called directly, so no frame and no player car can change the speed just set.
    dial.UpdateNeedle();
    EXPECT_TRUE(turnedBy(hand.transform().rotation(), c.degrees)) << c.speed;
  }
}

TEST_F(GaugesTest, SpeedoMeterManagerFollowsThePlayerCarWithinTheDial) {
  ground(kit::KitLayers::road);
  kit::CarController& car = playerCar();
  engine::SceneObject& hand = engine_->createObject("Needle");
  auto& dial = engine_->createObject("Dial").addComponent<race::SpeedoMeterManager>();
  dial.Needle = hand;
  driveTo(car, 60.0f);
  EXPECT_NEAR(dial.vechileSpeed, car.speedKmh(), 3.0f);
  // Computed from the dial's own speed, so the tolerance allowed above for the car's speed does
  // not enter into the angle.
  EXPECT_TRUE(turnedBy(hand.transform().rotation(), 220.0f + dial.vechileSpeed / 180.0f * 120.0f));

  race_.player = nullptr;
  dial.vechileSpeed = 400.0f;  // a value set in the scene stays while no car drives it
  frames(1);
  EXPECT_EQ(dial.vechileSpeed, 400.0f);
}

}  // namespace
