/*
 * Drives cars into two track hazards, an oil spill that spins them and a light bolt that runs
 * their animator, and checks who is affected and for how long. Cars start outside the trigger, the
 * track runs a few frames, and then a car is moved in so that it counts as an entry. Spin is
 * measured by resetting the heading before a frame and comparing rotations after it. Both hazards
 * remember only the latest car, so several tests stagger two cars to see whom a timer acts on.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "TrackFixture.h"
#include "arcade/pickups/LightBoltTrigger.h"
#include "arcade/pickups/OilSpillManager.h"

namespace {

using arcadetest::Car;
using arcadetest::kAway;
using arcadetest::kFrame;
using arcadetest::Track;

constexpr glm::vec3 kSpot{0.0f, 0.5f, 10.0f};
constexpr glm::vec3 kAside{6.0f, 0.5f, -50.0f};

// Adding 0.5 rounds to the nearest frame; plain truncation would lose one whenever the division
// lands just below a whole number.
int framesIn(float seconds) { return static_cast<int>(seconds / kFrame + 0.5f); }

arcade::OilSpillManager& dropSpill(Track& track) {
  return track.trigger("OilSpill", kSpot, 1.5f).addComponent<arcade::OilSpillManager>();
}

// Turns the car's collider object back to a heading of `yawDegrees` (as its driver steers), so
// the spin's step never dies away; returns the rotation it now has.
glm::quat holdHeading(const Car& car, float yawDegrees = 90.0f) {
  car.body->transform().setLocalEulerAngles({0.0f, yawDegrees, 0.0f});
  return car.body->transform().rotation();
}

// The absolute value is needed because q and -q are the same rotation. A dot of 0.99999 is a turn
// of about half a degree, far below the 35 degree step of a car heading 90. Returns 1 or 0 so
// callers can add frames up.
int turned(const Car& car, glm::quat before) {
  return std::abs(glm::dot(before, car.body->transform().rotation())) < 0.99999f ? 1 : 0;
}

// Frames in which a car holding its heading turned, over `seconds`.
int turningFrames(Track& track, const Car& car, float seconds) {
  int turning = 0;
  for (int i = 0; i < framesIn(seconds); ++i) {
    // The heading is reset before each frame, so one frame's turn cannot hide or change the next
    // one's.
    const glm::quat before = holdHeading(car);
    track.frames(1);
    turning += turned(car, before);
  }
  return turning;
}

Car carHeading(Track& track, const std::string& name, float yawDegrees, glm::vec3 at = kAway) {
  const Car car = track.car(name, at);
  car.body->transform().setLocalEulerAngles({0.0f, yawDegrees, 0.0f});
  return car;
}

float yawOf(const Car& car) { return car.body->transform().localEulerAngles().y; }

TEST(OilSpill, ACarIsSpunOnlyInTheHalfSecondAfterEachEntry) {
  Track track;
  dropSpill(track);
  const Car car = carHeading(track, "Player", 90.0f);
  track.frames(2);

  car.moveTo(kSpot);
  const int spun = turningFrames(track, car, 1.0f);
  // One frame of slack either way, since the half second need not end exactly on a frame.
  EXPECT_GE(spun, framesIn(0.5f) - 1);
  EXPECT_LE(spun, framesIn(0.5f) + 1);
  EXPECT_EQ(turningFrames(track, car, 1.0f), 0) << "resting on the spill does not spin";

  car.moveTo(kAway);
  // These frames let the exit register; without them the move back would not be a new entry.
  track.frames(2);
  car.moveTo(kSpot);
  EXPECT_GE(turningFrames(track, car, 1.0f), framesIn(0.5f) - 1) << "re-entering spins again";
}

TEST(OilSpill, TheYawStepFollowsTheHeadingAndIsZeroFacingAhead) {
  struct Case {
    float yawDegrees;
    float firstStepDegrees;  // 50 times the heading quaternion's y
  };
  // A yaw's quaternion has y = sin(yaw / 2): 90 degrees gives 50 * 0.7071 = 35.36, and -60 gives
  // 50 * -0.5 = -25.
  for (const Case c : {Case{90.0f, 50.0f * std::sin(glm::radians(45.0f))}, Case{0.0f, 0.0f}, Case{-60.0f, -25.0f}}) {
    Track track;
    dropSpill(track);
    const Car car = carHeading(track, "Player", c.yawDegrees);
    track.frames(2);
    const float before = yawOf(car);
    car.moveTo(kSpot);
    // Exactly one frame, because the heading is not held here and a second step would start from a
    // changed yaw.
    track.frames(1);
    const float after = yawOf(car);
    // remainder() folds the difference into -180 to 180, so it does not matter whether -60 reads
    // back as 300.
    EXPECT_NEAR(std::remainder(after - before, 360.0f), c.firstStepDegrees, 0.01f) << "heading " << c.yawDegrees;
  }
}

TEST(OilSpill, AnotherEntryWithinTheHalfSecondTakesTheSpinAndTheFirstTimerStillEndsIt) {
  Track track;
  arcade::OilSpillManager& spill = dropSpill(track);
  const Car first = carHeading(track, "First", 90.0f);
  const Car second = carHeading(track, "Second", 90.0f, kAside);
  const Car cone = track.car("Cone", kAside + glm::vec3(6.0f, 0.0f, 0.0f), "Props", "Untagged");
  track.frames(2);

  first.moveTo(kSpot);
  // Uses 0.2 s of the first entry's half second, leaving 0.3 s for the second car.
  track.run(0.2f);
  second.moveTo(kSpot);
  int firstSpun = 0;
  int secondSpun = 0;
  for (int i = 0; i < framesIn(1.0f); ++i) {
    // Both cars are held at a turning heading, so a zero count means no spin and not a step that
    // faded.
    const glm::quat firstBefore = holdHeading(first);
    const glm::quat secondBefore = holdHeading(second);
    track.frames(1);
    firstSpun += turned(first, firstBefore);
    secondSpun += turned(second, secondBefore);
  }
  EXPECT_EQ(firstSpun, 0) << "the second car took the spin";
  EXPECT_GE(secondSpun, framesIn(0.3f) - 2) << "the first entry's timer ends the spin at 0.5 s";
  EXPECT_LE(secondSpun, framesIn(0.3f) + 1);
  EXPECT_FALSE(spill.OilBool);

  first.moveTo(kAway);
  second.moveTo(kAside);
  track.frames(2);
  cone.moveTo(kSpot);  // not a car: its timer runs and spins the car remembered last, wherever it is
  EXPECT_GE(turningFrames(track, second, 0.4f), framesIn(0.4f) - 1);
  EXPECT_TRUE(spill.OilBool);
  // 0.4 s + 0.15 s passes the half second that began with the cone's entry.
  track.run(0.15f);
  EXPECT_FALSE(spill.OilBool);
  EXPECT_EQ(turningFrames(track, first, 0.2f), 0);
}

TEST(OilSpill, WithNoCarRememberedNothingSpinsAndTheSpillGoesAfterTwentySeconds) {
  Track track;
  // A Ref turns false once its object is destroyed, which the last check needs; a plain reference
  // would dangle.
  const engine::Ref<arcade::OilSpillManager> spill = dropSpill(track);
  const Car cone = carHeading(track, "Cone", 90.0f);
  cone.body->setTag("Untagged");
  track.frames(2);
  cone.moveTo(kSpot);
  EXPECT_EQ(turningFrames(track, cone, 0.3f), 0);
  EXPECT_TRUE(spill->OilBool) << "anything that enters starts the timer";
  // With the 0.3 s above this reaches 19.8 s and a few frames; the next 0.3 s crosses twenty
  // seconds.
  track.run(19.5f);
  EXPECT_TRUE(spill);
  track.run(0.3f);
  EXPECT_FALSE(spill);
}

TEST(LightBolt, TheStruckCarsAnimatorRunsForHalfASecond) {
  Track track;
  track.trigger("Bolt", kSpot, 1.5f).addComponent<arcade::LightBoltTrigger>();
  const Car car = track.car("Player");
  const Car stray = track.car("Stray", kAside, "Body parts");
  track.frames(2);

  stray.moveTo(kSpot);
  track.run(0.2f);
  EXPECT_FALSE(stray.animator->enabled()) << "a collider not under \"Colliders\" is ignored";
  stray.moveTo(kAside);

  car.moveTo(kSpot);
  track.frames(2);
  EXPECT_TRUE(car.animator->enabled());
  track.run(0.4f);
  EXPECT_TRUE(car.animator->enabled());
  // Two frames, 0.4 s and 0.15 s together pass the half second.
  track.run(0.15f);
  EXPECT_FALSE(car.animator->enabled());
}

TEST(LightBolt, TheTimerSwitchesOffTheCarThatTouchedLast) {
  Track track;
  track.trigger("Bolt", kSpot, 1.5f).addComponent<arcade::LightBoltTrigger>();
  const Car first = track.car("First");
  const Car second = track.car("Second", kAside);
  track.frames(2);
  first.moveTo(kSpot);
  track.run(0.2f);
  second.moveTo(kSpot);
  track.frames(2);
  EXPECT_TRUE(first.animator->enabled());
  EXPECT_TRUE(second.animator->enabled());
  // 0.2 s + 0.35 s ends the first timer, while the second car's own half second would run to about
  // 0.7 s. Its animator going off now shows that the first timer acted on the latest car.
  track.run(0.35f);  // the first touch's half second is over
  EXPECT_FALSE(second.animator->enabled());
  EXPECT_TRUE(first.animator->enabled()) << "the first car is left struck";
}

}  // namespace
