// The input state: presses and releases show for exactly one frame.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"

namespace {

TEST(Input, DownAndUpLastOneFrameAndHeldLastsWhilePressed) {
  engine::Engine engine;
  engine::Input& input = engine.input();
  const auto state = [&] {
    return std::string(input.getKeyDown("space") ? "D" : "-") + (input.getKey("space") ? "H" : "-") +
           (input.getKeyUp("space") ? "U" : "-");
  };
  input.setKey("space", true);
  EXPECT_EQ(state(), "---");  // nothing until the frame that sees it
  engine.step(1.0f / 60);
  EXPECT_EQ(state(), "DH-");
  engine.step(1.0f / 60);
  EXPECT_EQ(state(), "-H-");
  input.setKey("space", false);
  engine.step(1.0f / 60);
  EXPECT_EQ(state(), "--U");
  engine.step(1.0f / 60);
  EXPECT_EQ(state(), "---");
  // A tap between two frames still shows as pressed and released in the next one.
  input.setKey("space", true);
  input.setKey("space", false);
  engine.step(1.0f / 60);
  EXPECT_EQ(state(), "DHU");
}

TEST(Input, ButtonsAxesPointerAndSensorsReadWhatWasWritten) {
  engine::Engine engine;
  engine::Input& input = engine.input();
  input.setMouseButton(0, true);
  input.setJoystickButton(3, true);
  input.setButton("Fire1", true);
  input.setAxis("Horizontal", -0.5f);
  input.setMousePosition({100, 200});
  input.setTouches({{7, {1, 2}, {0, 0}, engine::TouchPhase::Began}});
  input.setAcceleration({0, -1, 0});
  engine.step(1.0f / 60);
  EXPECT_TRUE(input.getMouseButtonDown(0));
  EXPECT_FALSE(input.getMouseButton(1));
  EXPECT_TRUE(input.getJoystickButtonDown(3));
  EXPECT_FALSE(input.getJoystickButton(0));
  EXPECT_TRUE(input.getButtonDown("Fire1"));
  EXPECT_FLOAT_EQ(input.getAxis("Horizontal"), -0.5f);
  EXPECT_FLOAT_EQ(input.getAxis("Vertical"), 0.0f);
  EXPECT_EQ(input.mousePosition(), glm::vec2(100, 200));
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.touches()[0].fingerId, 7);
  EXPECT_EQ(input.acceleration(), glm::vec3(0, -1, 0));
  EXPECT_FALSE(input.getKey("#mouse0"));  // pointer buttons are not keys
  input.releaseAll();
  engine.step(1.0f / 60);
  EXPECT_TRUE(input.getMouseButtonUp(0));
  EXPECT_FLOAT_EQ(input.getAxis("Horizontal"), 0.0f);
}

}  // namespace
