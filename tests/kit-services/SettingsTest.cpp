/*
 * Feeds JSON documents to KitSettings and checks the outcome: names turned into pointers between
 * presets, defaults for fields left out, and a DataError that says what is wrong. Most documents
 * are joined from four pieces of text, so a case can swap one or more of them and keep the rest. A
 * successful load replaces the settings that the static accessors read, while a refused document
 * has to leave them alone. The last test loads the asset file itself.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/kit/AssetFolder.h"
#include "platform/kit/DataError.h"
#include "platform/kit/KitSettings.h"
#include "platform/kit/SceneRoles.h"

namespace {

// A small but complete settings document; cases below break one piece of it at a time.
std::string document(const std::string& cars, const std::string& regimes, const std::string& tracks,
                     const std::string& game) {
  // The arguments are pasted in as raw JSON without quoting or escaping, so each must be a
  // complete array or object.
  return R"({"Cars": )" + cars + R"(, "Regimes": )" + regimes + R"(, "Tracks": )" + tracks +
         R"(, "GameSettings": )" + game + "}";
}

// B is locked behind track T, so these cars resolve in full only together with a track list that
// defines T.
const std::string cars = R"([{"Caption": "A", "RaceTemplate": "CarA", "AvailableColors": [{"Color": [1, 0, 0, 1], "Smoothness": 0.3}]},
                           {"Caption": "B", "RaceTemplate": "CarB", "Locked": {"UnlockType": "CompleteTrack", "Track": "T"}}])";
// R sets both axles and D sets neither, which covers regimes with and without wheels of their own.
// The two springs differ, so mixing up front and rear would show.
const std::string regimes = R"([{"Name": "R", "Kind": "Race", "SceneName": "RS", "AvailableCars": ["A", "B"],
                               "FrontWheels": {"Spring": 1000}, "RearWheels": {"Spring": 2000}},
                              {"Name": "D", "Kind": "Drift", "SceneName": "DS", "DriftConfig": {"HelpSteerPower": 0.4}}])";
const std::string tracks = R"([{"Name": "T", "SceneName": "TS", "Regime": "R", "AICount": 2}])";
const std::string game = R"({"MainMenuSceneName": "Menu", "DefaultRegime": "R", "RaceRegime": "R", "DriftRegime": "D",
                           "Tracks": ["T"], "BotNames": ["x", "y"]})";

TEST(KitSettings, ReadsPresetsAndResolvesTheirReferences) {
  const kit::KitSettings& settings = kit::KitSettings::loadText(document(cars, regimes, tracks, game));
  ASSERT_EQ(settings.cars().size(), 2u);
  const kit::TrackPreset* track = settings.findTrack("T");
  ASSERT_NE(track, nullptr);
  // Pointers are compared here: the track must lead to the very regime that findRegime() returns,
  // not to an equal copy.
  EXPECT_EQ(track->regime, settings.findRegime("R"));
  EXPECT_EQ(track->aiCount, 2);
  EXPECT_EQ(settings.findRegime("R")->availableCars.at(1), settings.findCar("B"));
  EXPECT_TRUE(settings.findRegime("D")->isDrift());
  ASSERT_TRUE(settings.findRegime("R")->wheels.has_value());
  EXPECT_FLOAT_EQ(settings.findRegime("R")->wheels->rear.Spring, 2000.0f);
  EXPECT_FALSE(settings.findRegime("D")->wheels.has_value()) << "cars keep their own wheels";
  EXPECT_FLOAT_EQ(settings.findRegime("D")->driftConfig.HelpSteerPower, 0.4f);
  // Fields left out keep the record defaults.
  EXPECT_FLOAT_EQ(settings.findRegime("D")->driftConfig.MinSpeedForSteerHelp, 20.0f);
  EXPECT_EQ(settings.findCar("B")->locked.trackToComplete, track);
  EXPECT_FLOAT_EQ(settings.findCar("A")->availableColors.at(0).Smoothness(), 0.3f);
  EXPECT_EQ(kit::KitSettings::game().Tracks, std::vector<const kit::TrackPreset*>{track});
  EXPECT_EQ(kit::KitSettings::game().BotNames.size(), 2u);
  // The document has no graphics section, so 30 is a default.
  EXPECT_EQ(kit::KitSettings::graphics().TargetFPS(true), 30);
  EXPECT_EQ(kit::mainMenuSceneName(), "Menu");
}

TEST(KitSettings, RefusesBrokenDocumentsNamingTheEntry) {
  struct Case {
    std::string json;
    // Looked for as a substring of the error text, so a case can pin the entry's path, the reason
    // or both.
    std::string mentions;
  };
  // Some cases break more than the one thing they name. The "Rally" case, for example, also leaves
  // track T and regime D undefined, so its expected text holds only while the loader reports the
  // bad Kind before it complains about those. Keep this in mind when changing the order in which
  // the loader reads entries or resolves references.
  const std::vector<Case> cases = {
      {"{", "not valid JSON"},
      {document(cars, regimes, tracks, R"({"DefaultRegime": "Nope", "RaceRegime": "R", "DriftRegime": "D"})"),
       "GameSettings.DefaultRegime: no regime \"Nope\""},
      {document(cars, R"([{"Name": "R", "AvailableCars": ["Ghost"]}])", "[]", game), "Regimes/0.AvailableCars: no car \"Ghost\""},
      {document(cars, regimes, R"([{"Name": "T", "Regime": "R", "AICount": -1}])", game), "Tracks/0.AICount"},
      {document(cars, regimes, R"([{"Name": "T", "Regime": "R", "AICount": "many"}])", game), "expected a whole number"},
      {document(R"([{"Caption": "A"}])", "[]", "[]", game), "a car needs a RaceTemplate"},
      {document(R"([{"Caption": "A", "RaceTemplate": "X"}, {"Caption": "A", "RaceTemplate": "Y"}])", "[]", "[]", game),
       "a second car \"A\""},
      {document(R"([{"Caption": "A", "RaceTemplate": "X", "Locked": {"UnlockType": "Gift"}}])", "[]", "[]", game),
       "Cars/0.Locked.UnlockType"},
      {document(R"([{"Caption": "A", "RaceTemplate": "X", "Locked": {"UnlockType": "CompleteTrack", "Track": "Q"}}])",
                R"([{"Name": "R"}, {"Name": "D"}])", tracks, game),
       "Cars/0.Locked.Track: no track \"Q\""},
      {document(cars, R"([{"Name": "R", "Kind": "Rally"}])", "[]", game), "expected Race or Drift"},
      {document(cars, R"([{"Name": "R", "FrontWheels": {"Spring": 1}}])", "[]", game), "FrontWheels and RearWheels go together"},
      {document(cars, regimes, tracks, R"({"DefaultRegime": "R", "RaceRegime": "R", "DriftRegime": "D", "Colour": 1})"),
       "unknown field \"Colour\""},
      {R"({"Cars": []})", "GameSettings: missing"},
  };
  // Read once before the loop and compared after it, so a change made by any single case shows.
  const int before = kit::KitSettings::generation();
  for (const Case& c : cases) {
    try {
      // The failure below is reached only when loadText() returns normally. An exception of
      // another type is not caught here; it ends the test, and GoogleTest reports it.
      kit::KitSettings::loadText(c.json, "case");
      ADD_FAILURE() << "accepted: " << c.json;
    } catch (const kit::DataError& error) {
      EXPECT_NE(std::string(error.what()).find(c.mentions), std::string::npos) << error.what();
    }
  }
  EXPECT_EQ(kit::KitSettings::generation(), before) << "a refused document replaced the settings";
}

TEST(KitSettings, ShippedAssetLoadsWithEveryTrackOnARegimeScene) {
  const kit::KitSettings& settings = kit::KitSettings::loadFile(kit::assetFolder() / "Settings.json");
  // This has to be fatal: with an empty list the loop below would check nothing and the test would
  // pass.
  ASSERT_FALSE(kit::KitSettings::game().Tracks.empty());
  ASSERT_GE(settings.cars().size(), 4u);
  for (const kit::TrackPreset* track : kit::KitSettings::game().Tracks) {
    // The track and its regime each need a scene name, and the regime needs at least one car to
    // offer.
    EXPECT_FALSE(track->sceneName.empty()) << track->objectName;
    EXPECT_FALSE(track->regime->sceneName.empty()) << track->objectName;
    EXPECT_FALSE(track->regime->availableCars.empty()) << track->objectName;
  }
  EXPECT_NE(settings.section("MultiplayerSettings"), nullptr);
}

}  // namespace
