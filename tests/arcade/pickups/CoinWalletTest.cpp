/*
 * Tests the two money displays: the race's coin label, which adds to a stored score, and the
 * menu's money label, which follows the player profile. The coin label polls a static flag once
 * per engine step, adds ten to the score in the preference store and clears the flag. The money
 * label instead listens to a change event, and is drawn only while the window history holds
 * something. The flag and the profile are static, so they outlive an engine and tests must set the
 * state they rely on.
 */
#include <filesystem>
#include <memory>

#include <unistd.h>

#include <gtest/gtest.h>

#include "arcade/pickups/DestroyCoin.h"
#include "arcade/pickups/DisplayCoin.h"
#include "arcade/pickups/TotalMoney.h"
#include "foundation/PreferenceKeys.h"
#include "menus/Window.h"
#include "menus/WindowsController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/Text.h"
#include "platform/kit/PlayerProfile.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A race HUD's coin label on an engine whose preference store lives in `dataDir` (empty: memory).
struct CoinHud {
  explicit CoinHud(const std::filesystem::path& dataDir = {})
      : engine(engine::EngineOptions{3u, dataDir, "test", false}) {
    engine::SceneObject& hud = engine.createObject("Canvas");
    // Hidden before the label gets its components, so the stored score is read at show() and a
    // test can still change it until then.
    hud.setActive(false);
    engine::SceneObject& label = engine.createObject("CoinText", &hud.transform());
    text = &label.addComponent<engine::ui::Text>();
    // The text is assigned while the label is hidden, because showing it writes the score there at
    // once.
    label.addComponent<arcade::DisplayCoin>().displayScore = *text;
    holder = &hud;
  }
  void show() { holder->setActive(true); }
  void takeCoins(int coins) {
    // Repeating the assignment mimics several pickups in one frame: the flag holds only true or
    // false, so they collapse into one.
    for (int i = 0; i < coins; ++i) arcade::DestroyCoin::IsScore = true;
    engine.step(kFrame);
  }
  int score() { return engine.preferences().getInt(foundation::keys::Score); }

  engine::Engine engine;
  engine::SceneObject* holder = nullptr;
  engine::ui::Text* text = nullptr;
};

class CoinLabelTest : public ::testing::Test {
 protected:
  // The flag is static; a leftover true would add a coin to the next test's first frame.
  void SetUp() override { arcade::DestroyCoin::IsScore = false; }
  void TearDown() override { arcade::DestroyCoin::IsScore = false; }
};

TEST_F(CoinLabelTest, AFreshInstallShowsZeroAndEachCountedCoinAddsTenThatOutlivesARestart) {
  // The process id keeps test processes that run at the same time out of each other's directory.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("coin-label-" + std::to_string(::getpid()));
  // Process ids get reused, so a directory left by an aborted run could otherwise supply an old
  // score.
  std::filesystem::remove_all(dir);
  {
    // The inner block destroys this engine before the second one opens the same directory, which
    // stands in for a restart.
    CoinHud race(dir);
    race.show();
    EXPECT_EQ(race.text->text(), "0");
    race.engine.step(kFrame);
    EXPECT_EQ(race.text->text(), "0") << "no coin, no change";
    race.takeCoins(1);
    EXPECT_EQ(race.text->text(), "10");
    EXPECT_EQ(race.score(), 10);
    EXPECT_FALSE(arcade::DestroyCoin::IsScore) << "the label clears the flag once counted";
    race.engine.step(kFrame);
    EXPECT_EQ(race.score(), 10) << "a coin counts in one frame only";
    race.takeCoins(1);
    EXPECT_EQ(race.text->text(), "20");
  }
  CoinHud nextRace(dir);
  nextRace.show();
  EXPECT_EQ(nextRace.text->text(), "20");
  std::filesystem::remove_all(dir);
}

TEST_F(CoinLabelTest, TwoCoinsWithinOneFrameCountOnce) {
  CoinHud race;
  race.engine.preferences().setInt(foundation::keys::Score, 70);
  race.show();
  EXPECT_EQ(race.text->text(), "70");
  race.takeCoins(2);
  // 70 + 10 = 80; counting both coins would give 90.
  EXPECT_EQ(race.score(), 80);
  EXPECT_EQ(race.text->text(), "80");
}

TEST_F(CoinLabelTest, TheTotalIsReadAgainEachCoinSoOtherWritersAreNotUndone) {
  CoinHud race;
  race.show();
  race.takeCoins(1);
  race.engine.preferences().setInt(foundation::keys::Score, 0);  // as a sign-up does
  race.takeCoins(1);
  // 0 + 10 = 10; a total cached in the label would have written 20 over the reset.
  EXPECT_EQ(race.score(), 10);
}

// A window that just shows and hides its object.
struct PlainWindow final : menus::Window {
  void Open() override { sceneObject().setActive(true); }
  void Close() override { sceneObject().setActive(false); }
};

// The money label of a menu window, beside the menu's window stack.
class MoneyLabelTest : public ::testing::Test {
 protected:
  // The label fills its text as the component is added, so callers can read it without stepping
  // the engine.
  engine::ui::Text& openLabel() {
    engine::SceneObject& label = engine_.createObject("Money");
    engine::ui::Text& text = label.addComponent<engine::ui::Text>();
    label.addComponent<arcade::TotalMoney>();
    return text;
  }
  menus::WindowsController& openWindowStack() {
    engine::SceneObject& stack = engine_.createObject("Windows");
    return stack.addComponent<menus::WindowsController>();
  }
  PlainWindow& window(const std::string& name) {
    engine::SceneObject& object = engine_.createObject(name);
    // Starts hidden, so only the controller's Open() makes it visible.
    object.setActive(false);
    return object.addComponent<PlainWindow>();
  }

  engine::Engine engine_{engine::EngineOptions{5u, {}, "test", false}};
};

TEST_F(MoneyLabelTest, ShowsTheProfilesMoneyAndEveryNewValue) {
  // The profile is static and may hold any amount from earlier tests, so a known value goes in
  // before the label opens.
  kit::PlayerProfile::setMoney(250);
  engine::ui::Text& text = openLabel();
  EXPECT_EQ(text.text(), "$250");
  kit::PlayerProfile::addMoney(-50);
  EXPECT_EQ(text.text(), "$200");
  kit::PlayerProfile::setMoney(0);
  EXPECT_EQ(text.text(), "$0");
}

TEST_F(MoneyLabelTest, DrawnExactlyWhileTheWindowHistoryHoldsAWindow) {
  engine::ui::Text& text = openLabel();
  engine_.step(kFrame);
  EXPECT_FALSE(text.enabled()) << "no window stack: no history";

  menus::WindowsController& windows = openWindowStack();
  PlainWindow& garage = window("Garage");
  engine_.step(kFrame);
  EXPECT_FALSE(text.enabled());
  windows.OpenWindow(garage);
  engine_.step(kFrame);
  EXPECT_TRUE(text.enabled());
  // Going back from the only window empties the history, which must switch the text off again.
  windows.OnBack(true);
  engine_.step(kFrame);
  EXPECT_FALSE(text.enabled());
  windows.OpenWindow(garage);
  engine_.step(kFrame);
  EXPECT_TRUE(text.enabled()) << "a hidden label keeps watching and comes back";
}

TEST_F(MoneyLabelTest, ADestroyedLabelStopsListening) {
  // The event is static and may already have listeners, so the test compares with this count
  // rather than with 0 and 1.
  const std::size_t before = kit::PlayerProfile::moneyChanged().listenerCount();
  engine::ui::Text& text = openLabel();
  EXPECT_EQ(kit::PlayerProfile::moneyChanged().listenerCount(), before + 1);
  engine_.destroy(text.sceneObject());
  EXPECT_EQ(kit::PlayerProfile::moneyChanged().listenerCount(), before);
  kit::PlayerProfile::setMoney(9);  // would reach a freed label if still subscribed
  engine_.step(kFrame);
}

}  // namespace
