/*
 * Checks how the steering mode is chosen, stored and shown. A toggle panel keeps the chosen mode
 * in the preferences and raises a static request flag for it; the switch serves such a request by
 * setting the mode flags, the icon and the visible panel, but not before IsDone is set. The two
 * sides are tested apart, with the test itself raising or clearing the flags for the other side. A
 * last test covers on-screen panels, which show or hide by platform and control type.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/engine/ui/ToggleGroup.h"
#include "platform/kit/DrivingControls.h"
#include "platform/kit/GameOptions.h"
#include "race/ControlManager.h"
#include "race/ControlUI.h"
#include "race/SwitchController.h"

namespace {

using race::SwitchController;

// These flags are static and outlive each engine, so the fixtures clear them before and after a
// test; otherwise a mode or request left by one test would leak into the next.
void resetModeStatics() {
  SwitchController::isAIControlEnabled = SwitchController::isTiltEnabled = false;
  SwitchController::isManualSteeringControlsEnabled = SwitchController::isWheelSteeringControlEnabled = false;
  SwitchController::IsAutomatic = SwitchController::IsManul = SwitchController::IsTilt = false;
  SwitchController::IsChange = SwitchController::IsDone = false;
}

class ControlModesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetModeStatics();
    engine::SceneObject& object = engine_.createObject("Switch");
    object.addComponent<engine::ui::Image>();
    switch_ = &object.addComponent<SwitchController>();
    // New panels are active, and the release test relies on that to see that no panel has changed
    // yet. The order here gives the indices used for the fields below.
    for (const char* name : {"Steering", "Manual", "Tilt", "AI"}) panels_.push_back(&engine_.createObject(name));
    switch_->steering = panels_[0];
    switch_->manual = panels_[1];
    switch_->tilt = panels_[2];
    switch_->AI = panels_[3];
    switch_->displayControllerIcon = object.getComponent<engine::ui::Image>();
    switch_->manualSprite = engine::ui::Sprite::named("manual");
    switch_->tiltSprite = engine::ui::Sprite::named("tilt");
    switch_->AIsprite = engine::ui::Sprite::named("ai");
    // The first frame runs the switch's start, so it has to come after the fields above are set.
    frames(1);
  }
  void TearDown() override { resetModeStatics(); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine_.step(1.0f / 60.0f);
  }

  // Which mode the flags, the icon and the one shown panel say.
  std::string mode() const {
    std::string shown;
    for (const engine::SceneObject* panel : panels_) {
      // Names of several visible panels are joined with +, so a panel left open makes the
      // comparison fail.
      if (panel->activeSelf()) shown += (shown.empty() ? "" : "+") + panel->name();
    }
    std::string icon;
    if (const engine::ui::Image* image = switch_->displayControllerIcon.get(); image != nullptr && image->sprite()) {
      icon = image->sprite()->name();
    }
    const int flags = SwitchController::isAIControlEnabled + SwitchController::isTiltEnabled +
                      SwitchController::isManualSteeringControlsEnabled;
    // Exactly one of the three mode flags may be set and the wheel flag must be off; otherwise the
    // returned text matches no expected mode.
    if (flags != 1 || SwitchController::isWheelSteeringControlEnabled) return "inconsistent flags, panel " + shown;
    const char* flag = SwitchController::isAIControlEnabled ? "ai" : SwitchController::isTiltEnabled ? "tilt" : "manual";
    return std::string(flag) + "/" + icon + "/" + shown;
  }

  engine::Engine engine_;
  SwitchController* switch_ = nullptr;
  std::vector<engine::SceneObject*> panels_;
};

TEST_F(ControlModesTest, SwitchCyclesFromManualAndTiltRestartsTheCycle) {
  EXPECT_TRUE(SwitchController::IsChange);
  EXPECT_TRUE(SwitchController::isManualSteeringControlsEnabled) << "the switch's start sets the manual flag";
  const std::vector<std::string> expected = {"manual/manual/Manual", "tilt/tilt/Tilt", "ai/ai/AI", "manual/manual/Manual",
                                             "tilt/tilt/Tilt"};
  // The first press gives manual although that flag is already set; the next ones move through
  // tilt and AI and back to manual.
  for (const std::string& want : expected) {
    switch_->OnSwitchController();
    EXPECT_EQ(mode(), want);
  }
  EXPECT_FALSE(SwitchController::IsChange);
  EXPECT_TRUE(kit::DrivingControls::tiltEnabled) << "the kit's input driver follows tilt mode";
  switch_->OnSwitchController();
  EXPECT_EQ(mode(), "ai/ai/AI") << "after tilt the next press goes to self-driving";
  EXPECT_FALSE(kit::DrivingControls::tiltEnabled);
}

TEST_F(ControlModesTest, RequestsWaitForTheReleaseThenOnePerFrameInOrder) {
  // Tilt is raised first here but served second: the flags carry no time, so the order comes from
  // the switch, which takes automatic ahead of tilt.
  SwitchController::IsTilt = true;
  SwitchController::IsAutomatic = true;
  frames(3);
  EXPECT_TRUE(panels_[0]->activeSelf() && panels_[3]->activeSelf()) << "a panel changed before the release";
  SwitchController::IsDone = true;
  frames(1);
  EXPECT_EQ(mode(), "ai/ai/AI");
  EXPECT_FALSE(SwitchController::IsAutomatic);
  EXPECT_TRUE(SwitchController::IsTilt) << "a second request was served in the same frame";
  frames(1);
  EXPECT_EQ(mode(), "tilt/tilt/Tilt");
  EXPECT_FALSE(SwitchController::IsTilt);
}

TEST_F(ControlModesTest, UnknownSwitchPositionFallsBackToSelfDriving) {
  // Not a position the switch knows, so it logs its message and takes self-driving.
  switch_->counter = 7;
  switch_->OnSwitchController();
  EXPECT_EQ(mode(), "ai/ai/AI");
  EXPECT_TRUE(engine_.log().capture().contains("Something went wrong!"));
}

// Builds the panel with its toggles but runs no frame in SetUp, so a test can store a mode before
// the first step. toggles_ and marks_ share an index: 0 automatic, 1 manul, 2 Tilt.
class ControlManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetModeStatics();
    engine::SceneObject& panel = engine_.createObject("ControlPanel");
    for (const char* name : {"automatic", "manul", "Tilt"}) {
      engine::SceneObject& toggleObject = engine_.createObject(name, &panel.transform());
      engine::SceneObject& box = engine_.createObject("Background", &toggleObject.transform());
      marks_.push_back(&engine_.createObject("Checkmark", &box.transform()));
      toggles_.push_back(&toggleObject.addComponent<engine::ui::Toggle>());
    }
    manager_ = &panel.addComponent<race::ControlManager>();
    manager_->automatic = toggles_[0];
    manager_->manul = toggles_[1];
    manager_->Tilt = toggles_[2];
  }
  void TearDown() override { resetModeStatics(); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine_.step(1.0f / 60.0f);
  }

  engine::Engine engine_;
  race::ControlManager* manager_ = nullptr;
  std::vector<engine::ui::Toggle*> toggles_;
  std::vector<engine::SceneObject*> marks_;
};

TEST_F(ControlManagerTest, StoredModeIsRequestedEveryFrame) {
  engine_.preferences().setString("SelectedToggle", "Tilt");
  frames(1);
  EXPECT_TRUE(SwitchController::IsTilt);
  EXPECT_TRUE(toggles_[2]->isOn());
  EXPECT_EQ(engine_.preferences().getString("SelectedToggle"), "Tilt");
  EXPECT_TRUE(marks_[2]->activeSelf());
  EXPECT_FALSE(marks_[0]->activeSelf());
  // Does what the switch does when it serves a request; the manager must raise the flag again from
  // the stored mode.
  SwitchController::IsTilt = false;
  frames(1);
  EXPECT_TRUE(SwitchController::IsTilt) << "requested again the next frame";
}

TEST_F(ControlManagerTest, ToggleStoresItsModeAndOtherValuesChangeNothing) {
  frames(1);
  toggles_[1]->setIsOn(true);
  EXPECT_EQ(engine_.preferences().getString("SelectedToggle"), "manul");
  EXPECT_TRUE(marks_[1]->activeSelf());
  EXPECT_FALSE(marks_[0]->activeSelf());
  EXPECT_FALSE(marks_[2]->activeSelf());

  // No toggle has this value. The manul request is cleared by hand because no switch runs here,
  // and after two frames no request may be up.
  engine_.preferences().setString("SelectedToggle", "Wheel");
  SwitchController::IsManul = false;
  frames(2);
  EXPECT_FALSE(SwitchController::IsAutomatic || SwitchController::IsManul || SwitchController::IsTilt);
}

// A panel that reports nothing of its own; only its showing and hiding matter here.
class TestPanel final : public race::ControlUI {
 public:
  float horizontal() const override { return 0.0f; }
  float vertical() const override { return 0.0f; }
  bool inUse() const override { return false; }
};

TEST(ControlUI, ShowsOnlyForItsControlTypeAndOnlyOnMobile) {
  for (const bool mobile : {false, true}) {
    engine::EngineOptions options;
    options.mobilePlatform = mobile;
    engine::Engine engine(options);
    // The control type is static and the previous pass left it at SteerWheel, so it is set again
    // before the panel is added.
    kit::GameOptions::setControlType(kit::ControlType::Arrows);
    engine::SceneObject& object = engine.createObject("Arrows");
    auto& panel = object.addComponent<TestPanel>();
    // No frame is stepped: visibility must be settled by the time addComponent returns, and again
    // as soon as the type changes. Even a hidden panel becomes the current control.
    EXPECT_EQ(object.activeSelf(), mobile) << "mobile " << mobile;
    EXPECT_EQ(kit::DrivingControls::currentUIControl.get(), &panel);
    kit::GameOptions::setControlType(kit::ControlType::SteerWheel);
    EXPECT_FALSE(object.activeSelf());
  }
}

}  // namespace
