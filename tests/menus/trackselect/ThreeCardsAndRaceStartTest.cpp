/*
 * Tests the two ways off the track screen: the three cards that choose a track, and the race start
 * that opens the chosen scene. Both fixtures inherit TrackScreen, whose constructor loads the
 * scene and steps a frame, so a test body begins on a screen that has already started. Calls go
 * straight to the screen's methods, and settle() then lets tweens and scene loads finish before
 * sizes or the active scene are compared.
 */
#include <gtest/gtest.h>

#include "engine-ui/UiScene.h"
#include "foundation/SceneCatalogue.h"
#include "menus/trackselect/TrackScreen.h"
#include "platform/engine/media/AudioSource.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "race/ZoomInOutButton.h"

namespace {

using tracktest::TrackScreen;

struct ThreeCards : ::testing::Test, TrackScreen {
  glm::vec3 size(const engine::Ref<engine::SceneObject>& card) { return card->transform().localScale(); }
  bool zoomOn() { return uitest::get<race::ZoomInOutButton>(play->sceneObject()).enabled(); }
  bool clicked(const engine::SceneObject& holder) { return uitest::get<engine::AudioSource>(holder).isPlaying(); }
};

TEST_F(ThreeCards, StartingShowsThePlayerAndRemembersTheFirstCardsSize) {
  EXPECT_EQ(threeCards->userName->text(), "ada");
  EXPECT_EQ(threeCards->Score->text(), "340");
  EXPECT_EQ(threeCards->ActualScale, glm::vec3(1.0f));
  EXPECT_TRUE(threeCards->source);
  EXPECT_TRUE(engine.log().capture().contains(engine::LogLevel::Info, "game++++++++++++ThreeCards"));
  EXPECT_EQ(menus::LoadGamePlay::Instance.get(), threeCards);
}

TEST_F(ThreeCards, EachChosenCardGrowsAndTheOthersReturn) {
  // With the fixture's values a chosen card goes from (1, 1, 1) to (1.3, 1.3, 1). The sizes are
  // compared exactly, so a tween has to end on its target and not merely near it.
  const glm::vec3 grown = threeCards->TargetScale;
  const glm::vec3 rest = threeCards->ActualScale;
  threeCards->OntrackClick();
  EXPECT_TRUE(clicked(threeCards->sceneObject()));
  EXPECT_TRUE(playInteractable());
  EXPECT_TRUE(zoomOn());
  settle();
  EXPECT_EQ(size(threeCards->track1), grown);
  EXPECT_EQ(size(threeCards->track2), rest);

  threeCards->OntrackClick2();
  // The stored text is the fixture's GamePlay1 value, which is "GamePlay3".
  EXPECT_EQ(engine.preferences().getString("Track"), "GamePlay3");
  settle();
  EXPECT_EQ(size(threeCards->track1), rest);
  EXPECT_EQ(size(threeCards->track2), grown);
  EXPECT_EQ(size(threeCards->track3), rest);

  threeCards->OntrackClick3();
  settle();
  EXPECT_EQ(size(threeCards->track2), rest);
  EXPECT_EQ(size(threeCards->track3), grown);

  threeCards->OnCancel();
  EXPECT_FALSE(playInteractable());
  EXPECT_FALSE(zoomOn());
  settle();
  for (const auto& card : {threeCards->track1, threeCards->track2, threeCards->track3}) EXPECT_EQ(size(card), rest);
}

TEST_F(ThreeCards, OnlyTheSecondCardStoresTheTrack) {
  threeCards->OntrackClick();
  threeCards->OntrackClick3();
  EXPECT_FALSE(engine.preferences().hasKey("Track"));
}

TEST(ThreeCardsLeaving, PlayOpensSceneThreeAndBackTheGarage) {
  struct Exit {
    void (menus::LoadGamePlay::*button)();
    int scene;
  };
  for (const Exit& exit : {Exit{&menus::LoadGamePlay::OnGamePlay, foundation::scenes::TrackScreenPlay},
                           Exit{&menus::LoadGamePlay::OnBack, foundation::scenes::Garage}}) {
    // Leaving replaces the scene that holds threeCards, so each exit gets a screen of its own.
    TrackScreen screen;
    (screen.threeCards->*exit.button)();
    screen.frames(2);
    EXPECT_EQ(screen.activeBuildIndex(), exit.scene);
  }
}

struct RaceStart : ::testing::Test, TrackScreen {};

TEST_F(RaceStart, MultiplayerOpensThePassedSceneWithTheOverlayAndBlocksPlay) {
  engine.preferences().setString("Singleplayer", " ");
  // The fixture builds the button locked; unlocking it first makes the later check show that the
  // start itself locked it.
  play->setInteractable(true);
  raceStart->LoadGamePlay(foundation::scenes::TrackScreenPlay);
  EXPECT_FALSE(playInteractable());
  EXPECT_FALSE(uitest::get<engine::AudioSource>(raceStart->sceneObject()).isPlaying()) << "no click sound";
  frames(1);
  EXPECT_TRUE(raceStart->loadingPanel->activeSelf());
  EXPECT_FALSE(engine.log().capture().contains("Single  Player"));
  settle();
  EXPECT_EQ(activeBuildIndex(), foundation::scenes::TrackScreenPlay);
}

TEST_F(RaceStart, WithoutARaceLoaderASinglePlayerStartSaysSoAndStays) {
  engine.preferences().setString("Singleplayer", "Level");
  // The loader is destroyed and a frame stepped before the start looks for it. From here on
  // raceLoader must not be used.
  engine.destroy(raceLoader->sceneObject());
  frames(1);
  raceStart->LoadGamePlay(3);
  // Waiting the full 20 frames gives an unwanted load time to land, so still being on the track
  // selection means that none was begun.
  settle();
  EXPECT_EQ(activeBuildIndex(), foundation::scenes::TrackSelection);
  EXPECT_TRUE(engine.log().capture().contains(engine::LogLevel::Error, "No single-player race loader"));
}

TEST_F(RaceStart, SettingsPlaysTheClickAndOpensTheSettingScene) {
  raceStart->OnHelpClick();
  // The sound is checked before the scene changes, since raceStart belongs to the scene that is
  // about to be left.
  EXPECT_TRUE(uitest::get<engine::AudioSource>(raceStart->sceneObject()).isPlaying());
  raceStart->OnSettingClick();
  frames(2);
  EXPECT_EQ(engine.scenes().activeScene().name(), foundation::scenes::Setting);
}

}  // namespace
