/*
 * Calls the pause pop-up's button handlers directly and checks what each one changes in the clock,
 * the scene, the listener and the shown objects. SetUp puts the engine in the paused state by
 * hand, so the handlers have something to undo. Leaving takes two steps, a question and then a yes
 * or no, and only the yes ends the race. Scene changes are checked one frame after the handler,
 * while the other effects are checked at once.
 */
#include "HudFixture.h"
#include "platform/engine/media/AudioListener.h"
#include "platform/engine/ui/Image.h"
#include "race/OnlineConnection.h"
#include "race/hud/ResumeController.h"
#include "race/laps/LapController.h"

namespace {

// Counts disconnects so that a test can tell one call from none or several.
struct CountingConnection final : race::OnlineConnection {
  int disconnects = 0;
  void disconnect() override { ++disconnects; }
};

// The pause pop-up as the race car's set-up leaves it: the clock stopped, the race camera's
// listener off, the pause button showing the play icon and the pop-up shown.
class PausePopupTest : public hudtest::HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    // Both scenes are empty; the tests need only their names, to see which one is active after a
    // handler has run.
    engine_->scenes().registerScene(0, "Race", [](engine::Scene&) {});
    engine_->scenes().registerScene(6, "MainManu", [](engine::Scene&) {});
    engine_->scenes().loadScene("Race");
    frames(1);
    listener_ = &engine_->createObject("MainCamera_Back").addComponent<engine::AudioListener>();
    // The listener starts switched off so that resuming has a visible effect.
    listener_->setEnabled(false);
    engine::SceneObject& button = engine_->createObject("PauseButton");
    // The button starts with the play sprite while PauseIcon holds a different one, so the later
    // comparison proves a real swap.
    button.addComponent<engine::ui::Image>().setSprite(engine::ui::Sprite::named("play"));
    popup_ = &engine_->createObject("Popup").addComponent<race::ResumeController>();
    popup_->pauseButton = button;
    popup_->PauseIcon = engine::ui::Sprite::named("pause");
    resumeScreen_ = &engine_->createObject("ResumeScreen");
    leaveRace_ = &engine_->createObject("LeaveRace");
    leaveRace_->setActive(false);
    // The clock is stopped last, after the frame that lets the scene load. No frame runs between
    // this set-up and the test body.
    engine_->time().setTimeScale(0.0f);
  }
  // The connection and the lap counter are static and would carry over into the next test. The
  // connection is a local of one test, so the pointer must not outlive it.
  void TearDown() override {
    race::OnlineConnection::setCurrent(nullptr);
    race::LapController::LapCounter = 0;
    HudFixture::TearDown();
  }

  engine::AudioListener* listener_ = nullptr;
  race::ResumeController* popup_ = nullptr;
  engine::SceneObject* resumeScreen_ = nullptr;
  engine::SceneObject* leaveRace_ = nullptr;
};

TEST_F(PausePopupTest, ResumeHidesThePopupAndRestoresTheClockListenerAndPauseIcon) {
  popup_->OnResume(*resumeScreen_);
  EXPECT_FALSE(resumeScreen_->activeSelf());
  EXPECT_EQ(engine_->time().timeScale(), 1.0f);
  EXPECT_TRUE(listener_->enabled());
  EXPECT_EQ(popup_->pauseButton->getComponent<engine::ui::Image>()->sprite(), popup_->PauseIcon);
}

TEST_F(PausePopupTest, LeavingAsksFirstAndTheNoKeepsTheRace) {
  popup_->OnLeaveRace(*leaveRace_);
  EXPECT_TRUE(leaveRace_->activeSelf());
  popup_->OnLeaveNo(*leaveRace_);
  EXPECT_FALSE(leaveRace_->activeSelf());
  // A frame is given so that a wrongly requested scene change would show up.
  frames(1);
  EXPECT_EQ(engine_->scenes().activeScene().name(), "Race");
  EXPECT_EQ(engine_->time().timeScale(), 0.0f) << "still paused";
}

TEST_F(PausePopupTest, TheYesDisconnectsResetsTheLapsAndLoadsTheMainMenu) {
  CountingConnection connection;
  race::OnlineConnection::setCurrent(&connection);
  // A counter other than 0 is needed for the reset to be visible.
  race::LapController::LapCounter = 2;
  popup_->OnLeaveRace(*leaveRace_);
  popup_->OnLeaveYes(*leaveRace_);
  EXPECT_EQ(connection.disconnects, 1);
  EXPECT_FALSE(leaveRace_->activeSelf());
  EXPECT_TRUE(logged(engine::LogLevel::Info, "Leave yes +2"));
  EXPECT_EQ(race::LapController::LapCounter, 0) << "the next race starts from lap 0";
  EXPECT_EQ(engine_->time().timeScale(), 1.0f);
  // The load takes effect with this step, so the scene name is read after it.
  frames(1);
  EXPECT_EQ(engine_->scenes().activeScene().name(), "MainManu");
}

// No connection is installed here, so the handler has to cope with a null current connection and
// still load the menu scene.
TEST_F(PausePopupTest, TheYesOutsideOnlinePlayStillLeaves) {
  popup_->OnLeaveYes(*leaveRace_);
  frames(1);
  EXPECT_EQ(engine_->scenes().activeScene().name(), "MainManu");
}

TEST_F(PausePopupTest, SettingsOpenAsACopyAtThePopupUnturned) {
  engine::SceneObject& settings = engine_->createTemplate("SettingsPanel");
  // The pop-up is moved and turned by one radian, so a copy that took over its rotation would fail
  // the last check.
  popup_->transform().setPositionAndRotation({3.0f, 4.0f, 5.0f}, glm::angleAxis(1.0f, glm::vec3(0.0f, 1.0f, 0.0f)));
  popup_->OnSetting(settings);
  // The engine adds "(Clone)" to the name of an instantiated template, which tells the copy from
  // its source.
  const engine::SceneObject* copy = engine_->find("SettingsPanel(Clone)");
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->transform().position(), glm::vec3(3.0f, 4.0f, 5.0f));
  EXPECT_EQ(copy->transform().rotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

}  // namespace
