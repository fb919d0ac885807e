/*
 * Checks how the main menu, the window stack and the two choosers pass control and state to each
 * other. Taps go in through the fixture, and the results are read from the stack's current window,
 * the chooser texts and the static WorldLoading state. Since that state lasts across windows,
 * several tests set it to the opposite of the expected value first.
 */
#include <string>
#include <vector>

#include "MainMenuFixture.h"
#include "menus/MainMenuUI.h"
#include "menus/SelectCarMenuUI.h"
#include "menus/SelectTrackMenuUI.h"
#include "menus/WindowsController.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/kit/KitSettings.h"
#include "platform/kit/PlayerProfile.h"
#include "platform/kit/WorldLoading.h"

namespace {

using MainMenuTest = menutest::MainMenuFixture;

TEST_F(MainMenuTest, EachButtonOpensItsWindowThroughTheStack) {
  ASSERT_EQ(stack_->CurrentWindow(), main_);
  struct Case {
    engine::ui::Button* button;
    menus::Window* opens;
    bool multiplayer;
  };
  // Starts as true so that the first case proves StartGame clears the flag. The cases run in
  // order: the second sets it again, and the last two expect it unchanged.
  kit::WorldLoading::setMultiplayer(true);
  const std::vector<Case> cases = {
      {startGame_, tracks_, false},
      {startMultiplayer_, multiplayerWindow_, true},
      {settingsButton_, settingsWindow_, true},  // the flag stays as it was
      {resultsButton_, resultsWindow_, true},
  };
  for (const Case& c : cases) {
    tap(*c.button);
    EXPECT_EQ(stack_->CurrentWindow(), c.opens) << c.button->name();
    EXPECT_EQ(kit::WorldLoading::isMultiplayer(), c.multiplayer) << c.button->name();
    // The stack switches its current window at once, but the main menu is hidden only after its
    // animation, hence the wait.
    run(0.5f);
    EXPECT_FALSE(main_->sceneObject().activeSelf()) << "the main menu hides behind " << c.button->name();
    stack_->OnBack(false);
    run(0.5f);
    EXPECT_EQ(stack_->CurrentWindow(), main_);
  }
  EXPECT_FALSE(engine_->application().quitRequested());
  tap(*quit_);
  EXPECT_TRUE(engine_->application().quitRequested());
}

TEST_F(MainMenuTest, SinglePlayerAfterTheOnlineWindowListsTheFullTrackListAgain) {
  const auto trackName = [this] { return tracks_->TrackCaptionText->text(); };
  tap(*startMultiplayer_);
  run(0.5f);
  stack_->OpenWindow(*tracks_);  // the room screen's way in
  run(0.5f);
  EXPECT_EQ(trackName(), "Quarry Esses");
  tap(*nextTrack_);
  EXPECT_EQ(trackName(), "Quarry Esses") << "one online track";
  // Two steps back: from the track chooser to the online window, then to the main menu.
  stack_->OnBack(false);
  stack_->OnBack(false);
  run(0.5f);

  tap(*startGame_);
  run(0.5f);
  std::vector<std::string> seen;
  for (int i = 0; i < 3; ++i) {
    seen.push_back(trackName() + " " + tracks_->ButtonText->text());
    // The tap comes after the reading, so three rounds read Harbour, Quarry, Harbour and leave
    // Quarry displayed, whose lock text is checked below.
    tap(*nextTrack_);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"Harbour Loop Next", "Quarry Esses Locked", "Harbour Loop Next"}));
  EXPECT_EQ(tracks_->CompleteTrackText->text(), "Harbour Loop: Race") << "the lock names the track to finish";
}

TEST_F(MainMenuTest, ATrackChoiceGoesOnToTheCarChooserOrToTheCaller) {
  // Clears the track SetUp handed over, so finding Harbour later proves that the tap stored it.
  kit::WorldLoading::setLoadingTrack(nullptr);
  tap(*startGame_);
  run(0.5f);
  tap(*selectTrack_);
  EXPECT_EQ(kit::WorldLoading::loadingTrack(), settings_->findTrack("Harbour"));
  EXPECT_EQ(stack_->CurrentWindow(), chooser_);
  run(0.5f);
  EXPECT_EQ(caption(), "Sparrow");

  stack_->OnBack(false);
  run(0.5f);
  // Records Harbour as completed, which meets Quarry's unlock condition.
  kit::PlayerProfile::recordRace("Sparrow", "Harbour", 0, 60.0f, 1000.0f, true);
  tap(*nextTrack_);
  std::vector<std::string> chosen;
  // With this callback set, the choice goes to it alone: the window stays open and the loading
  // track is untouched.
  tracks_->OnSelectTrackAction = [&chosen](const kit::TrackPreset& track) { chosen.push_back(track.objectName); };
  tap(*selectTrack_);
  EXPECT_EQ(chosen, std::vector<std::string>{"Quarry"}) << "finishing Harbour opened Quarry";
  EXPECT_EQ(stack_->CurrentWindow(), tracks_);
  EXPECT_EQ(kit::WorldLoading::loadingTrack(), settings_->findTrack("Harbour")) << "a caller's choice is not handed over";
}

}  // namespace
