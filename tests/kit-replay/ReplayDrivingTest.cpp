// A recording of a car's controls drives the same car again: the replay, fed through the file
// codec, puts it where the recorded drive did, resets included; without it the car goes nowhere.
#include <cmath>

#include <gtest/gtest.h>

#include "kit-driving/KitFixture.h"
#include "platform/kit/InputDriver.h"
#include "platform/kit/replay/InputRecorder.h"
#include "platform/kit/replay/InputReplayer.h"

namespace {

using kittest::World;
using namespace kit::replay;

constexpr int kFrames = 360;
constexpr int kResetFrame = 200;  // the player asks for a reset between two frames

// Steering that changes all the time, the pedal and the hand brake in bursts.
void drive(kit::CarController& car, int frame) {
  const float t = static_cast<float>(frame) / 60.0f;
  car.updateControls(std::sin(t * 1.7f) * 0.8f, frame % 90 < 70 ? 1.0f : -0.4f, frame % 120 > 110);
}

TEST(RaceReplay, DrivesTheCarWhereTheRecordedDriveWent) {
  InputRecording recorded;
  glm::vec3 end;
  glm::quat endRotation;
  {
    World world;
    kit::CarController& car = world.carOnRoad();
    InputRecorder recorder(car, {7, "Flat", {}, {}});
    for (int frame = 0; frame < kFrames; ++frame) {
      drive(car, frame);
      if (frame == kResetFrame) car.resetPosition();
      world.run(kittest::kFrame);
    }
    end = car.transform().position();
    endRotation = car.transform().rotation();
    recorded = *decodeRecording(encodeRecording(recorder.recording()));
  }
  ASSERT_GT(recorded.steps.size(), 200u);
  ASSERT_EQ(recorded.resets.size(), 1u) << "the reset between frames is kept";

  World replay;
  kit::CarController& car = replay.carOnRoad();
  auto& input = car.sceneObject().addComponent<kit::InputDriver>();
  InputReplayer replayer(car, recorded);
  EXPECT_FALSE(input.enabled()) << "the keyboard no longer reaches the car";
  replay.run(static_cast<float>(kFrames) * kittest::kFrame);
  EXPECT_EQ(replayer.played(), recorded.steps.size());
  EXPECT_LT(glm::distance(car.transform().position(), end), 1e-3f);
  EXPECT_GT(std::fabs(glm::dot(car.transform().rotation(), endRotation)), 1.0f - 1e-6f);

  World still;
  kit::CarController& idle = still.carOnRoad();
  still.run(static_cast<float>(kFrames) * kittest::kFrame);
  EXPECT_GT(glm::distance(idle.transform().position(), end), 5.0f) << "the drive itself moved the car";
}

TEST(RaceReplay, AResetInsideAStepIsLeftToTheDriverThatMadeIt) {
  World world;
  kit::CarController& car = world.carOnRoad();
  struct ResetInStep : engine::Behaviour {
    engine::Ref<kit::CarController> target;
    int steps = 0;
    void fixedUpdate() override {
      if (++steps == 10) target->resetPosition();
    }
  };
  InputRecorder recorder(car, {});
  car.sceneObject().addComponent<ResetInStep>().target = car;
  world.run(0.5f);
  EXPECT_TRUE(recorder.recording().resets.empty());
}

}  // namespace
