// The on-screen driving buttons of the city race HUD, pressed by fingers through the scene's
// pointer routing: each steering and pedal button holds its value exactly while a finger is on it,
// and a steering finger and a pedal finger hold at the same time.
#include <string>
#include <vector>

#include "HudScene.h"
#include "platform/engine/SceneObject.h"
#include "platform/kit/DrivingControls.h"
#include "race/SwitchController.h"

namespace {

using kit::DrivingControls;

class DrivingButtonsTest : public hudtest::HudScene {
 protected:
  void SetUp() override {
    HudScene::SetUp();
    open();
    hud_.hud->setActive(true);
  }
  void mode(void (race::SwitchController::*apply)()) {
    (at("Canvas/#4/Controls/ControlSwitch").getComponent<race::SwitchController>()->*apply)();
    frames(1);
  }
};

TEST_F(DrivingButtonsTest, EachButtonHoldsItsValueWhileAFingerIsOnIt) {
  struct Case {
    std::string button;
    float horizontal;
    float vertical;
  };
  const std::vector<Case> manual{{"ManualControls/Left", -1.0f, 0.0f},
                                 {"ManualControls/Right", 1.0f, 0.0f},
                                 {"ManualControls/Brake", 0.0f, -1.0f},
                                 {"ManualControls/Throttle", 0.0f, 1.0f},
                                 {"TiltControls/Brake", 0.0f, -1.0f},
                                 {"TiltControls/Throttle", 0.0f, 1.0f}};
  for (const Case& c : manual) {
    SCOPED_TRACE(c.button);
    mode(c.button.starts_with("Tilt") ? &race::SwitchController::OnTiltControls : &race::SwitchController::OnManualControls);
    const engine::SceneObject& button = at("Canvas/#4/Controls/" + c.button);
    press(button, 1);
    frames(1);
    EXPECT_EQ(DrivingControls::inputHorizontal, c.horizontal);
    EXPECT_EQ(DrivingControls::inputVertical, c.vertical);
    release(button, 1);
    frames(1);
    EXPECT_EQ(DrivingControls::inputHorizontal, 0.0f);
    EXPECT_EQ(DrivingControls::inputVertical, 0.0f);
  }
}

TEST_F(DrivingButtonsTest, ASteeringFingerAndAPedalFingerHoldTogether) {
  mode(&race::SwitchController::OnManualControls);
  const engine::SceneObject& left = at("Canvas/#4/Controls/ManualControls/Left");
  const engine::SceneObject& gas = at("Canvas/#4/Controls/ManualControls/Throttle");
  press(left, 1);
  press(gas, 2);
  frames(1);
  EXPECT_EQ(DrivingControls::inputHorizontal, -1.0f);
  EXPECT_EQ(DrivingControls::inputVertical, 1.0f);
  release(left, 1);
  frames(1);
  EXPECT_EQ(DrivingControls::inputHorizontal, 0.0f);
  EXPECT_EQ(DrivingControls::inputVertical, 1.0f) << "the gas stays down under its own finger";
  release(gas, 2);
}

// Fingers the old buttons lost: a thumb rocking from one button to its partner lands before it
// lifts, two fingers may share a button, and a mode change hides a held button.
TEST_F(DrivingButtonsTest, APartnerStillHeldKeepsItsValueAndASharedButtonWaitsForItsLastFinger) {
  mode(&race::SwitchController::OnManualControls);
  const struct {
    const char* first;
    const char* second;
    float horizontal;  // once the first finger lifted and the second stays
    float vertical;
  } rocks[] = {{"Left", "Right", 1.0f, 0.0f},
               {"Right", "Left", -1.0f, 0.0f},
               {"Throttle", "Brake", 0.0f, -1.0f},
               {"Brake", "Throttle", 0.0f, 1.0f},
               {"Throttle", "Throttle", 0.0f, 1.0f}};
  for (const auto& rock : rocks) {
    SCOPED_TRACE(std::string(rock.first) + " then " + rock.second);
    const engine::SceneObject& first = at(std::string("Canvas/#4/Controls/ManualControls/") + rock.first);
    const engine::SceneObject& second = at(std::string("Canvas/#4/Controls/ManualControls/") + rock.second);
    press(first, 1);
    frames(1);
    press(second, 2);
    frames(1);
    release(first, 1);
    frames(1);
    EXPECT_EQ(DrivingControls::inputHorizontal, rock.horizontal);
    EXPECT_EQ(DrivingControls::inputVertical, rock.vertical);
    release(second, 2);
    frames(1);
    EXPECT_EQ(DrivingControls::inputHorizontal, 0.0f);
    EXPECT_EQ(DrivingControls::inputVertical, 0.0f);
  }
  press(at("Canvas/#4/Controls/ManualControls/Throttle"), 3);
  frames(1);
  mode(&race::SwitchController::OnAIControls);
  EXPECT_EQ(DrivingControls::inputVertical, 0.0f) << "a hidden pedal is let go";
}

// The tilt hint is for phones: a desktop's tilt mode shows its pedals without it.
class TiltHintTest : public hudtest::HudScene, public ::testing::WithParamInterface<bool> {
 protected:
  TiltHintTest() {
    // One engine at a time runs the game options: the fixture's own goes first.
    world_.reset();
    engine_.reset();
    engine_ = std::make_unique<engine::Engine>(engine::EngineOptions{7, {}, "test", GetParam()});
    world_ = std::make_unique<physics::PhysicsWorld>(*engine_);
  }
};

TEST_P(TiltHintTest, ShownOnlyOnAMobilePlatformWhileThePedalsStay) {
  const bool mobile = GetParam();
  open();
  hud_.hud->setActive(true);
  at("Canvas/#4/Controls/ControlSwitch").getComponent<race::SwitchController>()->OnTiltControls();
  frames(1);
  ASSERT_TRUE(at("Canvas/#4/Controls/TiltControls").activeInHierarchy());
  EXPECT_EQ(at("Canvas/#4/Controls/TiltControls/Hint").activeInHierarchy(), mobile);
  for (const char* pedal : {"Brake", "Throttle"}) {
    EXPECT_TRUE(at(std::string("Canvas/#4/Controls/TiltControls/") + pedal).activeInHierarchy()) << pedal;
  }
}

INSTANTIATE_TEST_SUITE_P(DesktopAndPhone, TiltHintTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& platform) { return platform.param ? "Phone" : "Desktop"; });

}  // namespace
