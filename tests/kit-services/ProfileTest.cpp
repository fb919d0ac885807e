/*
 * Checks that the player's profile keeps its values in the engine's preferences and that they
 * outlive the engine that wrote them. The tests reach the profile through static functions without
 * passing an engine, so an Engine is constructed before the first profile call in each test. The
 * fixture gives a test its own data directory and empties it before and after. A restart is played
 * by letting one engine go out of scope and building a second one on the same directory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "platform/engine/Engine.h"
#include "platform/kit/KitSettings.h"
#include "platform/kit/PlayerProfile.h"

namespace {

class ProfileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the path, so two tests of this fixture running at the same time
    // do not share a directory.
    dataDir_ = std::filesystem::temp_directory_path() /
               ("racing-profile-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that was killed before TearDown can leave preferences behind, and a first read would
    // then find an old value. remove_all accepts a path that does not exist.
    std::filesystem::remove_all(dataDir_);
  }
  void TearDown() override { std::filesystem::remove_all(dataDir_); }

  // Engines of one test share the directory but may differ in seed.
  engine::EngineOptions options(std::uint32_t seed = 7) const {
    engine::EngineOptions o;
    o.seed = seed;
    o.dataDir = dataDir_;
    return o;
  }

  std::filesystem::path dataDir_;
};

TEST_F(ProfileTest, NicknameDefaultsOnceUnderItsKeyAndSurvivesARestart) {
  std::string first;
  {
    engine::Engine engine(options());
    // The key must be absent before the first read, so that the value found under it later is the
    // one nickname() stored.
    EXPECT_FALSE(engine.preferences().hasKey("nn"));
    first = kit::PlayerProfile::nickname();
    std::smatch match;
    ASSERT_TRUE(std::regex_match(first, match, std::regex("Player (\\d+)"))) << first;
    EXPECT_LT(std::stoi(match[1]), 99999);
    EXPECT_EQ(engine.preferences().getString("nn"), first);
    EXPECT_EQ(kit::PlayerProfile::nickname(), first) << "a second read draws again";
  }
  // The seed differs from the first engine's 7, so a name drawn again instead of read back would
  // be likely to differ from first.
  engine::Engine restarted(options(99));
  EXPECT_EQ(kit::PlayerProfile::nickname(), first);
  kit::PlayerProfile::setNickname("Zed");
  EXPECT_EQ(restarted.preferences().getString("nn"), "Zed");
}

TEST_F(ProfileTest, MoneyChangesAreAnnouncedAndPersisted) {
  {
    engine::Engine engine(options());
    std::vector<int> told;
    const auto id = kit::PlayerProfile::moneyChanged().addListener([&](int money) { told.push_back(money); });
    kit::PlayerProfile::addMoney(300);
    // A balance of 300 cannot pay 500, so nothing is taken; paying 120 leaves 180. The list told
    // ends with just 300 and 180, which shows that refused payments are not announced.
    EXPECT_FALSE(kit::PlayerProfile::trySpend(500));
    EXPECT_TRUE(kit::PlayerProfile::trySpend(120));
    EXPECT_FALSE(kit::PlayerProfile::trySpend(-5)) << "a negative price would add money";
    // The listener holds a reference to told, which ends with this block, so it is taken off
    // before that.
    kit::PlayerProfile::moneyChanged().removeListener(id);
    EXPECT_EQ(told, (std::vector<int>{300, 180}));
  }
  engine::Engine restarted(options());
  EXPECT_EQ(kit::PlayerProfile::money(), 180);
}

TEST_F(ProfileTest, ColourIndexStaysWithinTheCarsColours) {
  engine::Engine engine(options());
  EXPECT_EQ(kit::PlayerProfile::colorIndex("Sprinter", 3), 0);
  kit::PlayerProfile::setColorIndex("Sprinter", 2);
  EXPECT_EQ(kit::PlayerProfile::colorIndex("Sprinter", 3), 2);
  // The stored 2 is valid for three colours (0 to 2) but not for two (0 to 1), so the read falls
  // back to 0.
  EXPECT_EQ(kit::PlayerProfile::colorIndex("Sprinter", 2), 0) << "an index beyond the colours";
  EXPECT_EQ(kit::PlayerProfile::colorIndex("Cruiser", 3), 0) << "colours are per car";
}

TEST_F(ProfileTest, RecordedRacesKeepTotalsAndBests) {
  engine::Engine engine(options());
  kit::PlayerProfile::recordRace("Sprinter", "Ring", 120, 95.5f, 3000.0f, true);
  kit::PlayerProfile::recordRace("Cruiser", "Harbour", 80, 80.0f, 2500.0f, false);  // abandoned: no best time
  kit::PlayerProfile::recordRace("Cruiser", "Ring", 150, 99.0f, 3100.0f, true);
  // Scores add up to 120 + 80 + 150 = 350 and distances to 3000 + 2500 + 3100 = 8600, so an
  // unfinished race still counts towards both. Its 80.0 is the lowest time, yet 95.5 from a
  // finished race is the best.
  EXPECT_EQ(kit::PlayerProfile::totalScore(), 350);
  EXPECT_EQ(kit::PlayerProfile::bestScore(), 150);
  EXPECT_EQ(kit::PlayerProfile::bestScoreCar(), "Cruiser");
  EXPECT_FLOAT_EQ(kit::PlayerProfile::bestRaceTime(), 95.5f);
  EXPECT_FLOAT_EQ(kit::PlayerProfile::totalDistance(), 8600.0f);
  EXPECT_TRUE(kit::PlayerProfile::trackCompleted("Ring"));
  EXPECT_FALSE(kit::PlayerProfile::trackCompleted("Harbour"));
}

TEST_F(ProfileTest, LockedContentOpensByMoneyOrByFinishingTheTrack) {
  engine::Engine engine(options());
  const kit::KitSettings& settings = kit::KitSettings::loadText(R"({
    "Cars": [{"Caption": "Paid", "RaceTemplate": "X", "Locked": {"UnlockType": "Money", "Price": 100}},
             {"Caption": "Earned", "RaceTemplate": "X", "Locked": {"UnlockType": "CompleteTrack", "Track": "T"}}],
    "Regimes": [{"Name": "R"}], "Tracks": [{"Name": "T", "Regime": "R"}],
    "GameSettings": {"DefaultRegime": "R", "RaceRegime": "R", "DriftRegime": "R"}})");
  const kit::LockedContent& paid = settings.findCar("Paid")->locked;
  const kit::LockedContent& earned = settings.findCar("Earned")->locked;

  kit::PlayerProfile::setMoney(60);
  EXPECT_FALSE(paid.canUnlock());
  EXPECT_FALSE(paid.tryUnlock());
  EXPECT_EQ(kit::PlayerProfile::money(), 60);
  // 130 pays the price of 100 and leaves 30. The second tryUnlock() also returns true but takes
  // nothing.
  kit::PlayerProfile::setMoney(130);
  EXPECT_TRUE(paid.tryUnlock());
  EXPECT_EQ(kit::PlayerProfile::money(), 30);
  EXPECT_TRUE(paid.isUnlocked());
  EXPECT_TRUE(paid.tryUnlock()) << "unlocked content costs nothing again";
  EXPECT_EQ(kit::PlayerProfile::money(), 30);

  EXPECT_FALSE(earned.tryUnlock());
  // Recording a finished race on T is enough: isUnlocked() turns true without another tryUnlock().
  kit::PlayerProfile::recordRace("Paid", "T", 0, 60.0f, 1000.0f, true);
  EXPECT_TRUE(earned.isUnlocked());
}

}  // namespace
