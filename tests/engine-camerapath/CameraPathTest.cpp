/*
 * Checks a camera flight along way points: where it is at a given time, that it ends once after
 * its play time, and that a time scale of 0 holds it still.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/camerapath/CameraPath.h"

namespace {

class CameraPathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = &engine_.createObject("Camera").addComponent<engine::CameraPath>();
    // Four points have three stretches between them, so a play time of 6 s gives each 2 s,
    // whatever its length in space. sample(2 * i) must therefore hit point i.
    path_->wayPoints = {{{0, 10, 0}, {0, 0, 50}}, {{10, 10, 0}, {0, 0, 50}}, {{20, 5, 10}, {0, 0, 50}}, {{30, 5, 30}, {0, 0, 50}}};
    path_->playTime = 6.0f;
    path_->onEnded().addListener([this] { ++ended_; });
  }
  void seconds(float s) {
    // Adding 0.5 rounds to whole frames, so a product just below a whole number loses none: 5.9 s
    // gives 354.
    for (int i = 0; i < static_cast<int>(s * 60.0f + 0.5f); ++i) engine_.step(1.0f / 60.0f);
  }

  engine::Engine engine_;
  engine::CameraPath* path_ = nullptr;
  int ended_ = 0;
};

TEST_F(CameraPathTest, PassesEveryWayPointAtEvenTimes) {
  for (std::size_t i = 0; i < path_->wayPoints.size(); ++i) {
    const glm::vec3 at = path_->sample(2.0f * static_cast<float>(i)).position;
    EXPECT_LT(glm::distance(at, path_->wayPoints[i].position), 1e-4f) << i;
  }
}

TEST_F(CameraPathTest, FliesForThePlayTimeAndTellsTheEndOnce) {
  seconds(5.9f);
  EXPECT_TRUE(path_->isPlaying());
  EXPECT_EQ(ended_, 0);
  // 354 + 12 = 366 frames, just past the 360 of the full flight.
  seconds(0.2f);
  EXPECT_EQ(ended_, 1);
  EXPECT_TRUE(path_->finished());
  EXPECT_LT(glm::distance(path_->transform().position(), path_->wayPoints.back().position), 1e-3f);
  seconds(2.0f);
  EXPECT_EQ(ended_, 1);
}

TEST_F(CameraPathTest, APauseHoldsTheFlight) {
  seconds(3.0f);
  engine_.time().setTimeScale(0.0f);
  const glm::vec3 held = path_->transform().position();
  seconds(10.0f);
  EXPECT_EQ(path_->transform().position(), held);
  EXPECT_EQ(ended_, 0);
  engine_.time().setTimeScale(1.0f);
  // Only running time counts: 3.0 + 3.1 s passes the 6 s, although ten paused seconds lie between.
  seconds(3.1f);
  EXPECT_EQ(ended_, 1);
}

}  // namespace
