/*
 * Checks how the multiplayer section of the settings JSON turns into the values the game reads,
 * including defaults, dropped entries and refused data. Each test loads a complete root document
 * into the kit's registry and then asks Settings::Instance() for its view of it, so the load has
 * to come first. The registry is shared by all tests in the process, which is why each test loads
 * its own text and relies on nothing left by another.
 */
#include <gtest/gtest.h>

#include "GameBalance/Settings.h"
#include "platform/kit/DataError.h"

namespace {

// Wraps a multiplayer section in a root document whose car A and tracks T1 and T2 the tests refer
// to by name. An empty argument leaves the key out altogether, which is not the same as passing an
// empty object.
std::string rootWith(const std::string& multiplayer) {
  return R"({"Cars": [{"Caption": "A", "RaceTemplate": "X"}], "Regimes": [{"Name": "R"}],
             "Tracks": [{"Name": "T1", "Regime": "R"}, {"Name": "T2", "Regime": "R"}],
             "GameSettings": {"MainMenuSceneName": "Menu", "DefaultRegime": "R", "RaceRegime": "R", "DriftRegime": "R"},
             "GraphicsSettings": {"TargetFPSStandalone": 90})" +
         (multiplayer.empty() ? std::string() : R"(, "MultiplayerSettings": )" + multiplayer) + "}";
}

TEST(MultiplayerSettings, DefaultsWithoutASection) {
  kit::KitSettings::loadText(rootWith(""));
  const GameBalance::MultiplayerSettings& s = GameBalance::Settings::Instance().MultiplayerSettings();
  EXPECT_FLOAT_EQ(s.PingUpdateSettings(), 1.0f);
  EXPECT_EQ(s.MaxPlayersInRoom(), 4);
  EXPECT_FLOAT_EQ(s.WaitOtherPlayersTime(), 3.0f);
  EXPECT_EQ(s.SecondsToEndGame(), 20);
  EXPECT_FLOAT_EQ(s.SlowPosSyncLerp(), 0.1f);
  EXPECT_FLOAT_EQ(s.FastRotSyncLerp(), 0.3f);
  EXPECT_FLOAT_EQ(s.DistanceFastSync(), 2.0f);
  EXPECT_FLOAT_EQ(s.DistanceTeleport(), 5.0f);
  EXPECT_FLOAT_EQ(s.NickNameY(), 2.3f);
  EXPECT_EQ(s.ShowNickNameCode(), "tab");
  EXPECT_EQ(s.NickNameColors().size(), 1u);
  EXPECT_FALSE(s.EnableAiForDebug());
  EXPECT_TRUE(s.Servers().empty());
}

TEST(MultiplayerSettings, PingClassesByTheDefaultThresholds) {
  // Only the sprite names are given, so the limits between the classes come from the defaults.
  kit::KitSettings::loadText(rootWith(
      R"({"BadPingSprite": "bad", "MediumPingSprite": "medium", "GoodPingSprite": "good", "VeryGoodPingSprite": "best"})"));
  const GameBalance::MultiplayerSettings& s = GameBalance::Settings::Instance().MultiplayerSettings();
  // The pairs sit on both sides of each limit. 50, 100 and 150 still belong to the better class,
  // so 50 gives "best" and 51 gives "good"; everything tried above 150 is "bad".
  const std::vector<std::pair<int, std::string>> cases = {{0, "best"},    {50, "best"},    {51, "good"},  {100, "good"},
                                                          {101, "medium"}, {150, "medium"}, {151, "bad"}, {2000, "bad"}};
  for (const auto& [ping, sprite] : cases) EXPECT_EQ(s.PingSprite(ping), sprite) << ping;
}

TEST(MultiplayerSettings, PresetListsDropMissingEntries) {
  // A null entry is skipped and the rest keep their order, so a list holding just null ends up
  // empty. An unknown name is an error instead, as BadSectionsAreRefused shows.
  kit::KitSettings::loadText(rootWith(R"({"AvailableTracksForMultiplayer": ["T1", null, "T2"],
                                          "AvailableCarsForMultiplayer": [null],
                                          "Servers": [{"ServerCaption": "Europe", "ServerToken": "eu"}]})"));
  GameBalance::MultiplayerSettings& s = GameBalance::Settings::Instance().MultiplayerSettings();
  const kit::KitSettings& kit = kit::KitSettings::get();
  EXPECT_EQ(s.AvailableTracksForMultiplayer(),
            (std::vector<const kit::TrackPreset*>{kit.findTrack("T1"), kit.findTrack("T2")}));
  EXPECT_TRUE(s.AvailableCarsForMultiplayer().empty());
  // Adding null changes nothing, but adding the same car twice keeps both entries, so three calls
  // leave a list of two.
  s.AddAvailableCar(nullptr);
  s.AddAvailableCar(kit.findCar("A"));
  s.AddAvailableCar(kit.findCar("A"));
  EXPECT_EQ(s.AvailableCarsForMultiplayer(), (std::vector<const kit::CarPreset*>{kit.findCar("A"), kit.findCar("A")}));
  ASSERT_EQ(s.Servers().size(), 1u);
  EXPECT_EQ(s.Servers()[0].ServerToken(), "eu");
}

TEST(MultiplayerSettings, BadSectionsAreRefused) {
  // Each row pairs a section with a fragment that the error text must contain, so the wording
  // around it is free to change. List positions in the messages count from zero, as in
  // "Servers/0".
  const std::vector<std::pair<std::string, std::string>> cases = {
      {R"({"AvailableTracksForMultiplayer": ["Nowhere"]})", "no preset \"Nowhere\""},
      {R"({"MaxPlayersInRoom": 0})", "MaxPlayersInRoom: expected 1 .. 255"},
      {R"({"NickNameColors": []})", "at least one colour"},
      {R"({"NickNameColors": [[1, 1, 1]]})", "four numbers"},
      {R"({"WaitOtherPlayersTime": 0})", "must be positive"},
      {R"({"Servers": [{"ServerCaption": 3}]})", "Servers/0.ServerCaption: expected a text"},
  };
  for (const auto& [section, mentions] : cases) {
    // The load stands outside the try because it has to accept these texts; the section is checked
    // when Instance() is asked for.
    kit::KitSettings::loadText(rootWith(section));
    try {
      GameBalance::Settings::Instance();
      // Reached when nothing was thrown. This failure does not end the test, so the remaining rows
      // still run.
      ADD_FAILURE() << "accepted " << section;
    } catch (const kit::DataError& error) {
      EXPECT_NE(std::string(error.what()).find(mentions), std::string::npos) << error.what();
    }
  }
}

TEST(RootSettings, FollowsAReloadOfTheRegistry) {
  kit::KitSettings::loadText(rootWith(R"({"SecondsToEndGame": 7})"));
  GameBalance::Settings& first = GameBalance::Settings::Instance();
  EXPECT_EQ(first.MultiplayerSettings().SecondsToEndGame(), 7);
  EXPECT_EQ(first.GraphicsSettings().TargetFPSStandalone, 90);
  EXPECT_EQ(first.GameSettings().MainMenuSceneName, "Menu");
  // After a reload, Instance() is asked again and the earlier reference is not read any more.
  kit::KitSettings::loadText(rootWith(R"({"SecondsToEndGame": 9})"));
  EXPECT_EQ(GameBalance::Settings::Instance().MultiplayerSettings().SecondsToEndGame(), 9);
}

}  // namespace
