/*
 * Drives the main menu's car chooser through its buttons and input axes and checks what the player
 * sees and what is handed on. A test usually opens the chooser, steps through the cars, and then
 * compares the caption, the car on display and the recorded calls of the panels and the camera. A
 * chosen car goes to WorldLoading and then either to a caller's action, if one was set after
 * opening, or into loading the track and its regime. Which list of cars is shown depends on the
 * multiplayer flag at the time of opening.
 */
#include <string>
#include <vector>

#include "MainMenuFixture.h"
#include "menus/CarSetColorUI.h"
#include "menus/SelectCarMenuUI.h"
#include "platform/engine/ui/RectTransform.h"
#include "menus/WindowsController.h"
#include "menus/WindowWithShowHideAnimators.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/kit/PlayerProfile.h"
#include "platform/kit/WorldLoading.h"

namespace {

using CarSelectTest = menutest::MainMenuFixture;

// Names come in the order in which the engine lists the scenes, so comparing the whole list checks
// the number of scenes and their order too.
std::vector<std::string> loadedScenes(engine::Engine& engine) {
  std::vector<std::string> names;
  for (engine::Scene* scene : engine.scenes().loadedScenes()) names.push_back(scene->name());
  return names;
}

TEST_F(CarSelectTest, OpeningShowsTheKeptCarOnTheSpotWithTheCameraOnIt) {
  openChooser();
  EXPECT_EQ(caption(), "Sparrow");
  // The panel and the camera keep a list of the calls they receive, so comparing whole lists also
  // proves that opening made one call to each and no more.
  EXPECT_EQ(params_->shown, std::vector<std::string>{"Sparrow"});
  EXPECT_EQ(camera_->views, std::vector<bool>{true});
  ASSERT_NE(chooser_->CarInScene(), nullptr);
  EXPECT_EQ(chooser_->CarInScene()->name(), "SparrowShow(Clone)") << "the display template wins over the race one";
  const engine::Transform& placed = chooser_->CarInScene()->transform();
  EXPECT_NEAR(placed.position().x, 2.0f, 1e-5f);
  EXPECT_NEAR(placed.position().z, 5.0f, 1e-5f);
  EXPECT_NEAR(placed.eulerAngles().y, 30.0f, 1e-3f);

  stack_->OnBack(false);
  // Half a second lets the hide animation end; the window is inactive only after that.
  run(0.5f);
  EXPECT_EQ(camera_->views, (std::vector<bool>{true, false}));
  EXPECT_FALSE(chooser_->sceneObject().activeSelf());
}

TEST_F(CarSelectTest, StepButtonsWrapAroundAndKeepOneDisplayedCar) {
  openChooser();
  struct Step {
    engine::ui::Button* button;
    const char* shown;
    const char* displayed;
  };
  // The list runs Sparrow, Viper, Badger. Only Sparrow has a display template of its own; the
  // other two are shown with the race template, hence the shared name.
  const std::vector<Step> steps = {
      {prev_, "Badger", "TestRaceCar(Clone)"},  // from the first car back to the last
      {next_, "Sparrow", "SparrowShow(Clone)"},  // from the last forward to the first
      {next_, "Viper", "TestRaceCar(Clone)"},
      {next_, "Badger", "TestRaceCar(Clone)"},
      {next_, "Sparrow", "SparrowShow(Clone)"},
  };
  for (const Step& step : steps) {
    tap(*step.button);
    EXPECT_EQ(caption(), step.shown);
    EXPECT_EQ(chooser_->SelectedCar(), car(step.shown));
    ASSERT_NE(chooser_->CarInScene(), nullptr);
    EXPECT_EQ(chooser_->CarInScene()->name(), step.displayed);
    EXPECT_EQ(displayedCars(), 1) << "after stepping to " << step.shown;
  }
}

TEST_F(CarSelectTest, TheHorizontalAxisStepsOncePerPushAndOnlyOnTheCurrentWindow) {
  openChooser();
  // A push counts when the axis leaves zero, and another needs a return to zero first. Held at 1
  // for 20 frames it moves from Sparrow to Viper; after one frame at 0, a push of -0.5 goes back
  // to Sparrow; going on to -1 without a zero in between does nothing.
  holdAxis("Horizontal", 1.0f, 20);
  EXPECT_EQ(caption(), "Viper") << "held for 20 frames: one step";
  holdAxis("Horizontal", 0.0f, 1);
  holdAxis("Horizontal", -0.5f, 5);
  EXPECT_EQ(caption(), "Sparrow");
  holdAxis("Horizontal", -1.0f, 5);
  EXPECT_EQ(caption(), "Sparrow") << "still held: no second step";

  // Released first, so that the next push would count if the chooser were still the current
  // window.
  holdAxis("Horizontal", 0.0f, 1);
  menus::WindowWithShowHideAnimators& other = makeWindow("Other");
  stack_->OpenWindow(other);
  holdAxis("Horizontal", 1.0f, 5);
  EXPECT_EQ(caption(), "Sparrow") << "the chooser is not the current window";
}

TEST_F(CarSelectTest, SubmitHeldWhileOpeningDoesNotChooseAndAPushHandsTheCarToTheCaller) {
  // Set before opening, which must remove it: if it survived, the submit further down would call
  // it and fail the test.
  chooser_->OnSelectCarAction = [](const kit::CarPreset&) { FAIL() << "opening clears an earlier caller"; };
  engine_->input().setAxis("Submit", 1.0f);
  openChooser();
  std::vector<std::string> chosen;
  // Has to be set after opening, since opening clears the action.
  chooser_->OnSelectCarAction = [&chosen](const kit::CarPreset& chosenCar) { chosen.push_back(chosenCar.caption); };
  holdAxis("Submit", 1.0f, 10);
  EXPECT_TRUE(chosen.empty()) << "the submit held since opening";
  EXPECT_EQ(kit::WorldLoading::playerCar(), nullptr);

  // One frame at zero ends the push held since opening, so the next one counts as new.
  holdAxis("Submit", 0.0f, 1);
  holdAxis("Submit", 1.0f, 10);
  EXPECT_EQ(chosen, std::vector<std::string>{"Sparrow"}) << "one choice per push";
  EXPECT_EQ(kit::WorldLoading::playerCar(), car("Sparrow"));
  EXPECT_EQ(loadedScenes(*engine_).size(), 1u) << "a caller gets the car instead of a race";
}

TEST_F(CarSelectTest, ALockedCarShowsItsPriceAndCannotBeChosen) {
  openChooser();
  tap(*prev_);
  ASSERT_EQ(caption(), "Badger");
  EXPECT_FALSE(select_->interactable()) << "100 does not pay 500";
  EXPECT_EQ(chooser_->PriceText->text(), "$500");
  EXPECT_EQ(chooser_->ButtonText->text(), "Buy");
  // Both ways of choosing are tried, the axis and the button. The axis goes through zero first so
  // that its push is a real one.
  holdAxis("Submit", 0.0f, 1);
  holdAxis("Submit", 1.0f, 2);
  tap(*select_);
  // Time for a race to load if one had been started by mistake; without it the scene count would
  // prove little.
  run(1.0f);
  EXPECT_EQ(kit::WorldLoading::playerCar(), nullptr);
  EXPECT_EQ(kit::PlayerProfile::money(), 100);
  EXPECT_EQ(loadedScenes(*engine_).size(), 1u);
}

TEST_F(CarSelectTest, ChoosingInSinglePlayerLoadsTheTrackWithItsRegime) {
  openChooser();
  tap(*next_);
  EXPECT_EQ(chooser_->ButtonText->text(), "Select");
  tap(*select_);
  EXPECT_EQ(kit::WorldLoading::playerCar(), car("Viper"));
  EXPECT_FALSE(kit::WorldLoading::isMultiplayer());
  // Loading takes some frames, so the scenes are compared only after a second.
  run(1.0f);
  EXPECT_EQ(loadedScenes(*engine_), (std::vector<std::string>{"HarbourScene", "RaceRegime"}));
}

TEST_F(CarSelectTest, SwitchingTheMultiplayerFlagBetweenOpeningsShowsTheFirstCarOfTheNewList) {
  openChooser();
  tap(*next_);
  tap(*next_);
  ASSERT_EQ(caption(), "Badger");
  // Closes the window, waits for it to hide and opens it again, so that the chooser reads the
  // multiplayer flag afresh.
  const auto reopen = [this] {
    stack_->OnBack(false);
    run(0.5f);
    openChooser();
  };
  reopen();
  EXPECT_EQ(caption(), "Badger") << "the index is kept across openings";

  kit::WorldLoading::setMultiplayer(true);
  reopen();
  // The kept index was 2, the last offline car, but it belongs to the other list, so the chooser
  // starts again at the first online car. The same happens on the way back: Viper was selected and
  // is in both lists, yet Sparrow is shown.
  EXPECT_EQ(caption(), "Rainbow");
  tap(*prev_);
  EXPECT_EQ(caption(), "Viper") << "back from the first online car wraps to the last";

  kit::WorldLoading::setMultiplayer(false);
  reopen();
  EXPECT_EQ(caption(), "Sparrow");
}

TEST_F(CarSelectTest, PanelButtonsSlideOnePanelInAndTheOtherOut) {
  openChooser();
  EXPECT_FALSE(paramsTab_->interactable()) << "the parameters panel is chosen one frame after creation";
  EXPECT_TRUE(colorsTab_->interactable());
  const auto y = [](const engine::Behaviour& panel) { return panel.transform().position().y; };
  // The two markers in the scene give the end positions of a slide. The checks below rely on the
  // hidden one being lower than the shown one.
  const float shownY = chooser_->ShownPanelPos->transform().position().y;
  const float hiddenY = chooser_->HiddenPanelPos->transform().position().y;

  tap(*colorsTab_);
  EXPECT_TRUE(paramsTab_->interactable());
  EXPECT_FALSE(colorsTab_->interactable());
  // A tenth of a second catches the panel in mid-slide, strictly between the two positions; a
  // panel that jumped would fail here.
  run(0.1f);
  EXPECT_GT(y(*colors_), hiddenY) << "on its way";
  EXPECT_LT(y(*colors_), shownY);
  run(3.0f);
  EXPECT_NEAR(y(*colors_), shownY, 0.01f);
  EXPECT_NEAR(y(*params_), hiddenY, 0.01f);
  // The highlight behind the tabs has moved to the chosen one; only its horizontal place is
  // compared.
  EXPECT_NEAR(chooser_->SelectedButtonBackground->localPosition().x, colorsTab_->transform().localPosition().x, 0.01f);

  // Reversed after a tenth of a second, the slide starts from panels that are between their
  // positions, and must still end exactly where an undisturbed one does.
  tap(*paramsTab_);
  run(0.1f);
  tap(*colorsTab_);  // a new slide replaces the running one
  run(3.0f);
  EXPECT_NEAR(y(*colors_), shownY, 0.01f);
  EXPECT_NEAR(y(*params_), hiddenY, 0.01f);
}

}  // namespace
