/*
 * Checks the roll that a car body gets from the angle between the car's nose and its motion. Each
 * case builds a fresh scene, gives the rigidbody a velocity at a chosen angle, runs one frame and
 * compares both the reported angle and the rotation of the child shell.
 */
#include <cctype>
#include <cmath>
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "platform/engine/Transform.h"
#include "platform/kit/CarController.h"
#include "platform/physics/Rigidbody.h"
#include "race/scenery/BodyTilt.h"
#include "tests/race/scenery/SceneryScene.h"

namespace {

using scenerytest::SceneryScene;

// A worked case: 10 degrees to the right at 30 km/h gives 10 * 0.2 * 0.5 = 1, with the sign
// turned, so -1. When reversing, the angle is counted from the tail: 170 degrees leaves 10, and 10
// * 0.4 * 0.5 gives -2.
struct RollCase {
  const char* what;
  float heading;        // the car's yaw, degrees
  float kmh;            // its speed
  float motion;         // degrees from its nose to its motion, positive to its right
  float expectedRoll;   // degrees
};

class BodyTiltTest : public ::testing::TestWithParam<RollCase> {};

TEST_P(BodyTiltTest, RollsTheBodyByTheVelocityAngleScaledBySpeedAndClamped) {
  const RollCase& c = GetParam();
  SceneryScene scene;
  engine::SceneObject& car = scene.engine.createObject("Car");
  car.transform().setLocalEulerAngles({0.0f, c.heading, 0.0f});
  auto& body = car.addComponent<physics::Rigidbody>();
  body.setUseGravity(false);
  // Switched off so that nothing but the test moves the car; the roll reads it all the same.
  car.addComponent<kit::CarController>().setEnabled(false);
  engine::SceneObject& shell = scene.engine.createObject("Body", &car.transform());
  auto& tilt = car.addComponent<race::BodyTilt>();
  tilt.Body = shell.transform();

  // Yaw 0 points along +z and 90 along +x, hence sine for x and cosine for z. Dividing by 3.6
  // turns km/h into m/s, so the 3.5 km/h case is about 0.97 m/s.
  const float worldAngle = glm::radians(c.heading + c.motion);
  body.setVelocity(glm::vec3(std::sin(worldAngle), 0.0f, std::cos(worldAngle)) * (c.kmh / 3.6f));
  scene.frames(1);

  EXPECT_NEAR(tilt.Angle, c.expectedRoll, 1e-3f);
  const glm::quat expected = glm::angleAxis(glm::radians(c.expectedRoll), glm::vec3(0.0f, 0.0f, 1.0f));
  // A quaternion and its negative are the same rotation, so the absolute dot product is compared
  // with 1.
  EXPECT_GT(std::abs(glm::dot(shell.transform().localRotation(), expected)), 1.0f - 1e-6f);
}

// 30 km/h is half of MaxTiltOnSpeed (60); the rear multiplier is 0.4, the front one 0.2.
INSTANTIATE_TEST_SUITE_P(
    Cases, BodyTiltTest,
    ::testing::Values(RollCase{"half speed, sliding right", 0.0f, 30.0f, 10.0f, -1.0f},
                      RollCase{"full tilt speed", 0.0f, 60.0f, 10.0f, -2.0f},
                      RollCase{"faster than full tilt speed", 0.0f, 120.0f, 10.0f, -2.0f},
                      RollCase{"sliding left", 0.0f, 30.0f, -10.0f, 1.0f},
                      RollCase{"heading east, the angle is the car's own", 90.0f, 30.0f, 10.0f, -1.0f},
                      RollCase{"clamped to MaxAngle", 0.0f, 60.0f, -80.0f, 10.0f},
                      RollCase{"100 degrees counts as reversing", 0.0f, 60.0f, 100.0f, -10.0f},
                      RollCase{"reversing slowly, 170 degrees", 0.0f, 30.0f, 170.0f, -2.0f},
                      RollCase{"reversing slowly, -170 degrees", 0.0f, 30.0f, -170.0f, 2.0f},
                      RollCase{"below 1 m/s", 0.0f, 3.5f, 45.0f, 0.0f}),
    [](const ::testing::TestParamInfo<RollCase>& param) {
      // Test names may hold only letters, digits and underscores, and must differ within the
      // suite. The 170 and -170 cases stay apart only because the minus sign becomes one more
      // underscore. The cast is needed because isalnum is undefined for negative char values.
      std::string name = param.param.what;
      for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      }
      return name;
    });

}  // namespace
