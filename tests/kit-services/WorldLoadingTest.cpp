/*
 * Checks how the track, car and debug regime handed to WorldLoading combine with settings, options
 * and the profile to give the regime, the cars on offer, the number of AI cars and the player's
 * colour. WorldLoading is static and keeps its values outside the fixture, so they are cleared
 * before and after each test.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/kit/GameOptions.h"
#include "platform/kit/KitSettings.h"
#include "platform/kit/PlayerProfile.h"
#include "platform/kit/WorldLoading.h"

namespace {

class WorldLoadingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kit::WorldLoading::clear();
    // The three regimes offer A, B and both cars, so the list of cars alone tells which regime was
    // picked.
    settings_ = &kit::KitSettings::loadText(R"({
      "Cars": [{"Caption": "A", "RaceTemplate": "X", "AvailableColors": [{"Color": [1, 0, 0, 1]}, {"Color": [0, 0, 1, 1]}]},
               {"Caption": "B", "RaceTemplate": "Y"}],
      "Regimes": [{"Name": "Default", "AvailableCars": ["A"]}, {"Name": "Debug", "AvailableCars": ["B"]},
                  {"Name": "TrackRegime", "AvailableCars": ["A", "B"]}],
      "Tracks": [{"Name": "T", "Regime": "TrackRegime", "AICount": 4}],
      "GameSettings": {"DefaultRegime": "Default", "RaceRegime": "Default", "DriftRegime": "Default"}})");
  }
  void TearDown() override { kit::WorldLoading::clear(); }

  engine::Engine engine_;
  const kit::KitSettings* settings_ = nullptr;
};

TEST_F(WorldLoadingTest, RegimeFallsBackFromTrackToDebugToDefault) {
  EXPECT_EQ(kit::WorldLoading::regimeSettings(), settings_->findRegime("Default"));
  kit::WorldLoading::setDebugRegime(settings_->findRegime("Debug"));
  EXPECT_EQ(kit::WorldLoading::regimeSettings(), settings_->findRegime("Debug"));
  EXPECT_EQ(kit::WorldLoading::availableCars(), std::vector<const kit::CarPreset*>{settings_->findCar("B")});
  // The debug regime is still set at this point, so the result shows that a track's own regime
  // wins over it.
  kit::WorldLoading::setLoadingTrack(settings_->findTrack("T"));
  EXPECT_EQ(kit::WorldLoading::regimeSettings(), settings_->findRegime("TrackRegime"));
  EXPECT_EQ(kit::WorldLoading::availableCars().size(), 2u);
}

TEST_F(WorldLoadingTest, AiCountFollowsTheTrackUnlessAiIsOff) {
  EXPECT_EQ(kit::WorldLoading::aiCount(), 0) << "no track handed over";
  kit::WorldLoading::setLoadingTrack(settings_->findTrack("T"));
  EXPECT_EQ(kit::WorldLoading::aiCount(), 4);
  // The track with its 4 cars is still handed over; only the option has changed.
  kit::GameOptions::setAiEnabled(false);
  EXPECT_EQ(kit::WorldLoading::aiCount(), 0);
}

TEST_F(WorldLoadingTest, HandedOverCarCarriesTheProfilesColour) {
  EXPECT_FALSE(kit::WorldLoading::hasLoadingParams());
  kit::WorldLoading::setPlayerCar(settings_->findCar("A"));
  EXPECT_TRUE(kit::WorldLoading::hasLoadingParams());
  // The colour is set after the car was handed over, so it must be looked up when asked for. Index
  // 1 differs from the fallback 0, so a missed lookup would show.
  kit::PlayerProfile::setColorIndex("A", 1);
  EXPECT_EQ(kit::WorldLoading::selectedColor(), settings_->findCar("A")->availableColors[1]);
}

}  // namespace
