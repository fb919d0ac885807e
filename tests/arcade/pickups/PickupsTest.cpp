/*
 * Moves cars into trigger zones on a test track and checks how prize boxes and coins react over
 * the following frames. The prize box tests watch the reel panel, its spin counter and the box;
 * the coin tests run once per game mode and watch the stored score, the label and the sound. Both
 * fixtures clear a static flag before and after a test, because statics outlive the engine that a
 * fixture owns and would leak into the next test.
 */
#include <gtest/gtest.h>

#include "TrackFixture.h"
#include "arcade/pickups/DestroyCoin.h"
#include "arcade/pickups/DisplayCoin.h"
#include "arcade/pickups/PrizeboxDestroy.h"
#include "arcade/pickups/Reel.h"
#include "arcade/pickups/Slots.h"
#include "foundation/PreferenceKeys.h"
#include "platform/engine/media/AudioSource.h"
#include "platform/engine/ui/Text.h"
#include "tests/foundation/EffectsHeard.h"

namespace {

using arcadetest::Car;
using arcadetest::kAway;

constexpr glm::vec3 kSpot{0.0f, 0.5f, 10.0f};

// The power reel panel, hidden until a prize box shows it, and prize boxes on the track.
class PrizeBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // startSpin is the latch that holds a dealt reel; left true by an earlier test, it would keep
    // the first box here from spinning.
    arcade::Slots::startSpin = false;
    panel_ = &track_.engine.createObject("PowerReel");
    panel_->setActive(false);
    slots_ = &panel_->addComponent<arcade::Slots>();
    engine::SceneObject& row = track_.engine.createObject("Row", &panel_->transform());
    engine::SceneObject& strip = track_.engine.createObject("Reel", &row.transform());
    for (int i = 0; i < 8; ++i) track_.engine.createObject("Symbol", &strip.transform());
    slots_->reel.emplace_back(strip.addComponent<arcade::Reel>());
  }
  void TearDown() override { arcade::Slots::startSpin = false; }

  // A box at `at` whose trigger is its child.
  engine::SceneObject& prizeBox(glm::vec3 at) {
    engine::SceneObject& box = track_.engine.createObject("PrizeBox");
    box.transform().setPosition(at);
    // The sensor is a child of the box, so the tests can tell that taking it moves and hides the
    // whole box, not just the trigger.
    engine::SceneObject& sensor = track_.trigger("Sensor", at, 1.0f, &box.transform());
    sensor.addComponent<arcade::PrizeboxDestroy>().PowerReel = *panel_;
    return box;
  }

  // The fixture's raw pointers refer to objects of this track's engine. GoogleTest builds a new
  // fixture for each test, so SetUp fills them afresh.
  arcadetest::Track track_;
  engine::SceneObject* panel_ = nullptr;
  arcade::Slots* slots_ = nullptr;
};

TEST_F(PrizeBoxTest, ACarThroughTheBoxShowsAndSpinsTheReelAndTheBoxRisesThenGoes) {
  engine::SceneObject& box = prizeBox(kSpot);
  const Car stray = track_.car("Cone", kAway, "Props", "Untagged");
  const Car rival = track_.car("Rival");
  track_.frames(2);

  stray.moveTo(kSpot);
  track_.frames(3);
  EXPECT_FALSE(panel_->activeSelf()) << "only a car collider takes a box";
  EXPECT_EQ(box.transform().position().y, kSpot.y);
  stray.moveTo(kAway);

  rival.moveTo(kSpot);  // a rival's copy on this device takes it for this player
  track_.frames(2);
  EXPECT_EQ(foundationtest::effectsHeard(track_.engine, foundation::Effect::PrizeBox), 1);
  EXPECT_TRUE(panel_->activeSelf());
  EXPECT_EQ(slots_->counter, 1);
  // The box stands 0.5 higher than kSpot two frames after the car arrived, so the rise does not
  // wait for the box to go.
  EXPECT_NEAR(box.transform().position().y, kSpot.y + 0.5f, 1e-4f);
  EXPECT_TRUE(box.activeSelf());
  track_.run(0.1f);
  EXPECT_TRUE(box.activeSelf()) << "the box goes 0.2 s after it was taken";
  // The two runs add up to 0.1 + 0.12 = 0.22 s, just past the 0.2 s limit, while the check before
  // falls short of it.
  track_.run(0.12f);
  EXPECT_FALSE(box.activeSelf());
}

TEST_F(PrizeBoxTest, ASecondPassWhereTheBoxWasDoesNothing) {
  prizeBox(kSpot);
  const Car player = track_.car("Player");
  track_.frames(2);
  player.moveTo(kSpot);
  track_.run(1.0f);
  // The power-up was used and has ended: machine off, panel hidden, latch released.
  slots_->setEnabled(false);
  panel_->setActive(false);
  arcade::Slots::startSpin = false;
  player.moveTo(kAway);
  track_.frames(2);

  player.moveTo(kSpot);
  track_.run(1.0f);
  // Panel and machine were switched off by hand above, so either one being on again would mean
  // that the spent box had been taken twice.
  EXPECT_FALSE(panel_->activeSelf());
  EXPECT_FALSE(slots_->enabled());
}

TEST_F(PrizeBoxTest, ABoxTakenWhileTheReelIsDealtWaitsForTheRelease) {
  prizeBox(kSpot);
  // The second box is 20 units further along the track, so the car reaches one box at a time.
  const glm::vec3 nextSpot = kSpot + glm::vec3(0.0f, 0.0f, 20.0f);
  prizeBox(nextSpot);
  const Car player = track_.car("Player");
  track_.frames(2);
  player.moveTo(kSpot);
  track_.run(3.0f);  // the one reel has stopped
  // Makes sure the reel has settled; otherwise the unchanged counter below could be put down to a
  // spin still running instead of the latch.
  ASSERT_FALSE(slots_->reel[0]->spin);

  player.moveTo(nextSpot);
  track_.run(1.0f);
  EXPECT_EQ(slots_->counter, 1) << "the latch holds the dealt reel";
  // The car does not move again, so the counter going from 1 to 2 comes from the box taken
  // earlier, which was kept waiting.
  arcade::Slots::startSpin = false;
  track_.frames(1);
  EXPECT_EQ(slots_->counter, 2);
}

// A coin counted by the race HUD's coin label.
class CoinTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    arcade::DestroyCoin::IsScore = false;
    // The mode is written before the coin is created, so the coin finds it whenever it reads the
    // preference.
    track_.engine.preferences().setString(foundation::keys::Singleplayer, GetParam());
    engine::SceneObject& label = track_.engine.createObject("CoinText");
    label.addComponent<arcade::DisplayCoin>().displayScore = label.addComponent<engine::ui::Text>();
    engine::SceneObject& coins = track_.engine.createObject("Coins");
    sound_ = &coins.addComponent<engine::AudioSource>();
    sound_->setClip(std::make_shared<engine::AudioClip>("pick-up", 1.0f));
    // Big enough that a car standing where the coin was still reaches it after it rose.
    coin_ = &track_.trigger("Coin", kSpot + glm::vec3(0.0f, 0.5f, 0.0f), 2.0f, &coins.transform());
    coin_->addComponent<arcade::DestroyCoin>();
  }
  void TearDown() override { arcade::DestroyCoin::IsScore = false; }

  int score() { return track_.engine.preferences().getInt(foundation::keys::Score); }
  bool singlePlayer() const { return std::string(GetParam()) == foundation::keys::singlePlayerMode; }

  arcadetest::Track track_;
  engine::SceneObject* coin_ = nullptr;
  engine::AudioSource* sound_ = nullptr;
};

TEST_P(CoinTest, ACarTakesTheCoinOnceItRisesAndGoes) {
  // A handle instead of the raw pointer: it reads as false once the coin is destroyed, which the
  // later checks rely on.
  const engine::Ref<engine::SceneObject> coin = *coin_;
  const float startY = coin_->transform().position().y;
  const Car player = track_.car("Player");
  const Car rival = track_.car("Rival", kAway + glm::vec3(5.0f, 0.0f, 0.0f));
  track_.frames(2);

  player.moveTo(kSpot);
  track_.frames(2);
  EXPECT_EQ(score(), 10);
  EXPECT_TRUE(sound_->isPlaying());
  ASSERT_TRUE(coin);
  // The rise depends on the mode: 1.0 in single player, 0.5 in multiplayer.
  EXPECT_NEAR(coin->transform().position().y - startY, singlePlayer() ? 1.0f : 0.5f, 1e-4f);

  rival.moveTo(kSpot);  // through the risen coin before it goes
  track_.run(0.1f);
  EXPECT_TRUE(coin) << "the coin goes 0.2 s after it was taken";
  EXPECT_EQ(score(), 10) << "only the first car counts";
  track_.run(0.12f);
  EXPECT_FALSE(coin);
  EXPECT_TRUE(sound_->isPlaying()) << "the sound is on the coin's parent";
  // Runs well past the coin's end, so a late second count would show up in the score and the
  // label.
  track_.run(1.0f);
  EXPECT_EQ(score(), 10);
  EXPECT_EQ(foundationtest::effectsHeard(track_.engine, foundation::Effect::Coin), 0) << "the holder's own clip played";
  EXPECT_EQ(track_.engine.find("CoinText")->getComponent<engine::ui::Text>()->text(), "10");
}

TEST_P(CoinTest, ACoinWhoseHolderHasNoClipChimes) {
  // With the clip removed the holder has nothing to play, which brings in the Coin effect that the
  // test above expects to stay silent.
  sound_->setClip(nullptr);
  const Car player = track_.car("Player");
  track_.frames(2);
  player.moveTo(kSpot);
  track_.frames(2);
  EXPECT_EQ(score(), 10);
  EXPECT_GE(foundationtest::effectsHeard(track_.engine, foundation::Effect::Coin), 1);
}

// The first value is the single player mode, so index 0 gets that name; the order of the values
// and the names must match.
INSTANTIATE_TEST_SUITE_P(Modes, CoinTest, ::testing::Values(foundation::keys::singlePlayerMode, foundation::keys::multiplayerMode),
                         [](const auto& param) { return std::string(param.index == 0 ? "SinglePlayer" : "Multiplayer"); });

}  // namespace
