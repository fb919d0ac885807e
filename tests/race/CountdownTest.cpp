/*
 * Plays the race countdown frame by frame and compares the number, the lamps and the started flag
 * with the times at which they should change. The fixture builds the objects the countdown works
 * on and keeps its holder inactive; activating the holder starts it, so a test can change settings
 * first. From then on each step is 1/60 of a second, and frame counts stand for seconds.
 */
#include "RaceFixture.h"
#include "platform/engine/media/Animator.h"
#include "platform/engine/media/AudioSource.h"
#include "platform/engine/ui/Text.h"
#include "race/CountdownController.h"
#include "race/SwitchController.h"

namespace {

using racetest::SceneLayout;

class CountdownTest : public racetest::RaceFixture {
 protected:
  void SetUp() override {
    RaceFixture::SetUp();
    race::SwitchController::IsDone = false;
    openRace(SceneLayout().withDebugRegime("Race"));
    engine::SceneObject& canvas = engine_->createObject("Canvas");
    // The HUD is child 4 of the canvas, so five children are made. It starts hidden so that
    // finding it active at the end shows the countdown turned it on.
    for (int i = 0; i < 5; ++i) engine_->createObject("Canvas child " + std::to_string(i), &canvas.transform());
    hud_ = &canvas.transform().child(4)->sceneObject();
    hud_->setActive(false);
    traffic_ = &engine_->createObject("Bat_Traffic");
    traffic_->addComponent<engine::Animator>().setEnabled(false);
    engine::SceneObject& overlay = engine_->createObject("OverlayCanvas");
    overlay.addComponent<engine::AudioSource>();
    holder_ = &engine_->createObject("Countdown", &overlay.transform());
    // Inactive before the component is added, so the countdown does not start until its display,
    // pictures and lamps are set.
    holder_->setActive(false);
    countdown_ = &holder_->addComponent<race::CountdownController>();
    display_ = &engine_->createObject("Number", &holder_->transform()).addComponent<engine::ui::Text>();
    countdown_->countdownDisplay = display_;
    for (int i = 0; i < 4; ++i) {
      pictures_.push_back(&engine_->createObject("Picture " + std::to_string(i)));
      pictures_.back()->setActive(false);
      countdown_->countdown.emplace_back(*pictures_.back());
    }
    // Pointers to the controller's three fields let one loop fill them and record the lamps in the
    // red, orange, green order that seen prints.
    for (auto* light : {&countdown_->redLight, &countdown_->orangeLight, &countdown_->GreenLight}) {
      lamps_.push_back(&engine_->createObject("Lamp"));
      lamps_.back()->setActive(false);
      *light = *lamps_.back();
    }
  }
  void TearDown() override {
    race::SwitchController::IsDone = false;
    RaceFixture::TearDown();
  }

  // What the player sees now: number, lamps (R, O, G lit), started flag.
  std::string seen() const {
    std::string lamps;
    for (const engine::SceneObject* lamp : lamps_) lamps += lamp->activeSelf() ? "1" : "0";
    return display_->text() + " " + lamps + (race::GameController::RaceIsStarted() ? " started" : "");
  }

  // Shows the countdown and records what is seen every frame for `seconds`.
  std::vector<std::string> watch(float seconds) {
    holder_->setActive(true);
    std::vector<std::string> frames;
    // 11 seconds make 660 steps. Entry 0 is the view after the first step, not before it.
    for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
      engine_->step(1.0f / 60.0f);
      frames.push_back(seen());
    }
    return frames;
  }

  // The first frame (from 0) that shows `what`, or -1.
  static int firstFrame(const std::vector<std::string>& frames, const std::string& what) {
    for (std::size_t i = 0; i < frames.size(); ++i) {
      // The whole text must match, so a search for "GO! 001" does not stop at "GO! 001 started".
      if (frames[i] == what) return static_cast<int>(i);
    }
    return -1;
  }

  engine::SceneObject* holder_ = nullptr;
  engine::SceneObject* hud_ = nullptr;
  engine::SceneObject* traffic_ = nullptr;
  race::CountdownController* countdown_ = nullptr;
  engine::ui::Text* display_ = nullptr;
  std::vector<engine::SceneObject*> pictures_;
  std::vector<engine::SceneObject*> lamps_;
};

TEST_F(CountdownTest, FourCountsThroughTheLightsAndReleasesAboutNineSecondsIn) {
  const std::vector<std::string> frames = watch(11.0f);
  // Each number: a second of waiting, then its lamp and a second of pulsing.
  const std::vector<std::pair<std::string, float>> steps = {
      {"4 000", 0.0f}, {"4 100", 1.0f}, {"3 100", 2.0f}, {"3 010", 3.0f}, {"2 010", 4.0f},
      {"1 010", 6.0f}, {"1 001", 7.0f}, {"GO! 001", 8.0f}, {"GO! 001 started", 9.0f}};
  // Each number lasts two seconds: 4 from 0, 3 from 2, 2 from 4, 1 from 6, then GO! at 8 and the
  // start at 9. Number 2 keeps the orange lamp already lit during 3, so it has no lamp change to
  // list. The margin of 0.1 is six frames.
  for (const auto& [what, at] : steps) {
    const int frame = firstFrame(frames, what);
    EXPECT_NEAR(frame / 60.0f, at, 0.1f) << what;
  }
  EXPECT_TRUE(race::GameController::RaceIsStarted());
  EXPECT_TRUE(race::CountdownController::IsWeapon);
  EXPECT_TRUE(race::SwitchController::IsDone);
  EXPECT_TRUE(hud_->activeSelf());
  EXPECT_FALSE(display_->sceneObject().activeSelf());
  EXPECT_FALSE(traffic_->activeSelf()) << "Bat_Traffic is hidden a second after the release";
  EXPECT_EQ(countdown_->countdownTime, 0);
}

TEST_F(CountdownTest, WeaponsComeOnAtGoAndTheRaceStartsASecondLater) {
  race::CountdownController::IsWeapon = true;  // left over from an earlier race
  holder_->setActive(true);
  engine_->step(1.0f / 60.0f);
  EXPECT_FALSE(race::CountdownController::IsWeapon) << "a countdown clears it when it starts";
  while (display_->text() != "GO!") engine_->step(1.0f / 60.0f);
  EXPECT_TRUE(race::CountdownController::IsWeapon);
  EXPECT_FALSE(race::GameController::RaceIsStarted());
  // 55 frames are 0.92 s, just short of the second after GO!; ten more make 65, or 1.08 s, just
  // past it.
  for (int i = 0; i < 55; ++i) engine_->step(1.0f / 60.0f);
  EXPECT_FALSE(race::GameController::RaceIsStarted());
  for (int i = 0; i < 10; ++i) engine_->step(1.0f / 60.0f);
  EXPECT_TRUE(race::GameController::RaceIsStarted());
}

TEST_F(CountdownTest, FromThreeTheRedLampNeverLights) {
  countdown_->countdownTime = 3;
  const std::vector<std::string> frames = watch(9.0f);
  // The character after the space is the red lamp's digit. Red comes on during the number 4, which
  // a start from 3 skips.
  for (const std::string& frame : frames) ASSERT_EQ(frame.at(frame.find(' ') + 1), '0') << "red lit: " << frame;
  EXPECT_NE(firstFrame(frames, "3 010"), -1);
  EXPECT_NE(firstFrame(frames, "GO! 001 started"), -1);
}

TEST_F(CountdownTest, APauseFreezesNumbersAndPulse) {
  holder_->setActive(true);
  for (int i = 0; i < 90; ++i) engine_->step(1.0f / 60.0f);  // 1.5 s: the first picture is pulsing
  const engine::SceneObject& picture = *pictures_[2];
  const glm::vec3 scale = picture.transform().localScale();
  EXPECT_LT(scale.x, 1.0f);
  // At scale 0 the 600 steps add no game time, so neither the number nor the picture may move.
  engine_->time().setTimeScale(0.0f);
  for (int i = 0; i < 600; ++i) engine_->step(1.0f / 60.0f);
  EXPECT_EQ(picture.transform().localScale(), scale);
  EXPECT_EQ(display_->text(), "4");
  engine_->time().setTimeScale(1.0f);
  // Counts on from the 90 frames already played and leaves out the 600 paused ones. The limit of
  // 1200 frames ends the loop should the race not start.
  int frames = 90;
  while (!race::GameController::RaceIsStarted() && frames < 60 * 20) {
    engine_->step(1.0f / 60.0f);
    ++frames;
  }
  EXPECT_NEAR(frames / 60.0f, 9.0f, 0.1f) << "the paused ten seconds count for nothing";
}

TEST_F(CountdownTest, PulseShrinksToJustAboveSevenTenths) {
  holder_->setActive(true);
  const engine::SceneObject& picture = *pictures_[2];
  engine_->step(1.0f / 60.0f);
  while (display_->text() == "4") engine_->step(1.0f / 60.0f);
  // Read in the first frame after the number 4, when its pulse is over, so this is the scale at
  // which the picture came to rest.
  const float last = picture.transform().localScale().x;
  EXPECT_GT(last, 0.7f);
  EXPECT_LT(last, 0.72f);
}

}  // namespace
