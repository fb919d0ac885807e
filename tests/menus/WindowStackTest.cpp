/*
 * Opens, closes and steps back through windows with WindowsController, and times the show and hide
 * of a single window. The history holds the opened windows, the current one included, and once it
 * is empty the way back leads to the main window. CurrentWindow changes at once, but a closed
 * window's object goes inactive only after its hide has played, so the stack tests let half a
 * second pass before they look at what is shown.
 */
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "menus/WindowWithShowHideAnimators.h"
#include "menus/WindowsController.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/engine/media/Animator.h"

namespace {

using menus::WindowsController;
using menus::WindowWithShowHideAnimators;

// A menu scene: the controller with a back button, a main window and windows A and B, settled
// after the main window's first show.
class WindowStackTest : public menutest::MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    main_ = &makeWindow("Main");
    a_ = &makeWindow("A");
    b_ = &makeWindow("B");
    backButton_ = &engine_->createObject("Back");
    engine::SceneObject& holder = engine_->createObject("Windows");
    // The controller is added to an inactive object, so its main window and back button are set
    // before it comes alive.
    holder.setActive(false);
    controller_ = &holder.addComponent<WindowsController>();
    controller_->MainWindow = *main_;
    controller_->BackButton = *backButton_;
    holder.setActive(true);
    // Half a second covers the main window's first-show delay, which ends between 0.25 and 0.35 s.
    run(0.5f);
  }

  // Which windows are shown, e.g. "Main A", and whether the back button is.
  std::string shown() const {
    std::string seen;
    // The names come in this fixed order, not in the order of opening. With no window shown the
    // text is " +back", leading space included.
    for (WindowWithShowHideAnimators* window : {main_, a_, b_}) {
      if (window->sceneObject().activeSelf()) seen += (seen.empty() ? "" : " ") + window->name();
    }
    return seen + (backButton_->activeSelf() ? " +back" : "");
  }

  WindowWithShowHideAnimators* main_ = nullptr;
  WindowWithShowHideAnimators* a_ = nullptr;
  WindowWithShowHideAnimators* b_ = nullptr;
  engine::SceneObject* backButton_ = nullptr;
  WindowsController* controller_ = nullptr;
};

TEST_F(WindowStackTest, StartsOnTheMainWindowWithNoHistory) {
  EXPECT_EQ(shown(), "Main");
  EXPECT_EQ(controller_->CurrentWindow(), main_);
  EXPECT_FALSE(controller_->HasWindowsHistory());
  EXPECT_EQ(animatorOf(*main_).currentStateName(), "Shown");
}

TEST_F(WindowStackTest, BackTwiceFromBThroughAReturnsToTheMainWindow) {
  controller_->OpenWindow(*a_);
  run(0.5f);
  EXPECT_EQ(shown(), "A +back") << "opening A hides the main window once its hide has played";
  controller_->OpenWindow(*b_);
  run(0.5f);
  EXPECT_EQ(shown(), "B +back");
  // The two entries are A and B; the main window is not kept in the history.
  ASSERT_EQ(controller_->History().size(), 2u);

  controller_->OnBack(false);
  run(0.5f);
  EXPECT_EQ(shown(), "A +back");
  EXPECT_EQ(controller_->CurrentWindow(), a_);
  pressKey(WindowsController::backKey);
  run(0.5f);
  EXPECT_EQ(shown(), "Main") << "the back button is hidden once the history is empty";
  EXPECT_EQ(controller_->CurrentWindow(), main_);

  pressKey(WindowsController::backKey);
  run(0.5f);
  EXPECT_EQ(shown(), "Main") << "the back key does nothing on the main window";
}

TEST_F(WindowStackTest, TheControllersBackButtonStepsBackLikeEscape) {
  controller_->OpenWindow(*a_);
  run(0.5f);
  // Held for one step and then released, as pressKey does with a key.
  engine_->input().setJoystickButton(WindowsController::backControllerButton, true);
  engine_->step(frame);
  engine_->input().setJoystickButton(WindowsController::backControllerButton, false);
  run(0.5f);
  EXPECT_EQ(shown(), "Main");
}

TEST_F(WindowStackTest, TheKeyPressOfTheFrameThatOpenedAWindowDoesNotCloseIt) {
  controller_->OpenWindow(*a_);
  // No frame runs between the opening and the press, so the first step sees both together. The
  // later press comes in a frame of its own and does step back.
  pressKey(WindowsController::backKey);
  run(0.5f);
  EXPECT_EQ(controller_->CurrentWindow(), a_);
  EXPECT_EQ(shown(), "A +back");
  pressKey(WindowsController::backKey);
  run(0.5f);
  EXPECT_EQ(controller_->CurrentWindow(), main_);
}

TEST_F(WindowStackTest, ACustomBackActionReplacesTheBackStepUnlessIgnored) {
  int custom = 0;
  controller_->OpenWindow(*a_);
  controller_->OpenWindow(*b_);
  b_->CustomBackAction = [&] { ++custom; };
  run(0.5f);
  // The key and the direct call each run the custom action once, hence the count of 2, and neither
  // touches the history.
  pressKey(WindowsController::backKey);
  controller_->OnBack(false);
  run(0.5f);
  EXPECT_EQ(custom, 2);
  EXPECT_EQ(controller_->CurrentWindow(), b_);
  EXPECT_EQ(controller_->History().size(), 2u);
  EXPECT_EQ(shown(), "B +back");

  // Passing true skips the custom action, so the count stays at 2 and the step back to A is made.
  controller_->OnBack(true);
  run(0.5f);
  EXPECT_EQ(custom, 2);
  EXPECT_EQ(shown(), "A +back");
}

TEST_F(WindowStackTest, OpeningTheCurrentWindowAgainChangesNothing) {
  controller_->OpenWindow(*a_);
  run(0.5f);
  controller_->OpenWindow(*a_);
  run(0.5f);
  // A second entry for A would make the next back step lead from A to A.
  EXPECT_EQ(controller_->History().size(), 1u);
  EXPECT_EQ(shown(), "A +back");
}

TEST_F(WindowStackTest, AWindowOpenedTwiceIsVisitedTwiceOnTheWayBack) {
  // The history becomes A, B, A. Each back step drops the last entry and goes to the one before
  // it, or to the main window when none is left, which also ends the loop below.
  for (WindowWithShowHideAnimators* window : {a_, b_, a_}) controller_->OpenWindow(*window);
  std::vector<std::string> visited;
  while (controller_->HasWindowsHistory()) {
    controller_->OnBack(false);
    visited.push_back(controller_->CurrentWindow()->name());
  }
  EXPECT_EQ(visited, (std::vector<std::string>{"B", "A", "Main"}));
}

TEST_F(WindowStackTest, WithoutAMainWindowTheLastBackStepOpensNothing) {
  // SetUp has already shown the main window; clearing the reference now leaves the last back step
  // with nowhere to go.
  controller_->MainWindow = nullptr;
  controller_->OpenWindow(*a_);
  controller_->OnBack(false);
  run(0.5f);
  EXPECT_EQ(controller_->CurrentWindow(), nullptr);
  EXPECT_EQ(shown(), "");
}

TEST_F(WindowStackTest, CloseCurrentHidesTheWindowAndLeavesNoneCurrent) {
  controller_->OpenWindow(*a_);
  run(0.5f);
  controller_->CloseCurrent();
  EXPECT_EQ(controller_->CurrentWindow(), nullptr);
  run(0.5f);
  EXPECT_EQ(shown(), " +back") << "the history still holds A";
}

// Windows placed shown in the scene are hidden when the controller comes alive.
TEST(WindowsControllerAwake, HidesTheScenesWindowsAndOpensOnlyTheMainOne) {
  engine::Engine engine;
  engine::SceneObject& first = engine.createObject("First");
  engine::SceneObject& second = engine.createObject("Second");
  auto& main = first.addComponent<WindowWithShowHideAnimators>();
  second.addComponent<WindowWithShowHideAnimators>();
  // The object is active when the controller is added, so both windows are hidden right here,
  // before MainWindow is set and before a frame has run.
  auto& controller = engine.createObject("Windows").addComponent<WindowsController>();
  EXPECT_FALSE(first.activeSelf());
  EXPECT_FALSE(second.activeSelf());
  controller.MainWindow = main;
  // The main window opens in this first frame, which is why setting it after adding the controller
  // is still in time.
  engine.step(1.0f / 60.0f);
  EXPECT_TRUE(first.activeSelf());
  EXPECT_FALSE(second.activeSelf());
}

using ShowHideTest = menutest::MenuFixture;

TEST_F(ShowHideTest, TheFirstShowWaitsItsDelayInRealTimeEvenWhilePaused) {
  WindowWithShowHideAnimators& window = makeWindow("Pause menu");
  // At a time scale of zero, scaled time stands still, so a delay counted in it would not end.
  engine_->time().setTimeScale(0.0f);
  window.Open();
  EXPECT_TRUE(window.sceneObject().activeSelf());
  // The two runs bracket the delay: it is not over after 0.25 s but is after 0.35 s.
  run(0.25f);
  EXPECT_EQ(animatorOf(window).currentStateName(), "Hidden");
  EXPECT_FALSE(window.IsInitialized());
  run(0.1f);
  EXPECT_EQ(animatorOf(window).currentStateName(), "Shown");
  EXPECT_TRUE(window.IsInitialized());
  EXPECT_FALSE(window.IsShowingOrHiding());

  window.Close();
  // The hide is bracketed in the same way: the object is still active 0.05 s after Close and
  // inactive by 0.35 s.
  run(0.05f);
  EXPECT_EQ(animatorOf(window).currentStateName(), "Hidden") << "the hide animation starts at once";
  EXPECT_TRUE(window.sceneObject().activeSelf()) << "the object stays while it plays";
  run(0.3f);
  EXPECT_FALSE(window.sceneObject().activeSelf());

  window.Open();
  run(frame);
  EXPECT_EQ(animatorOf(window).currentStateName(), "Shown") << "later shows do not wait";
}

TEST_F(ShowHideTest, ClosingDuringTheFirstShowMeansTheNextOpenWaitsAgain) {
  WindowWithShowHideAnimators& window = makeWindow("Garage");
  window.Open();
  run(0.1f);
  window.Close();
  EXPECT_TRUE(window.IsShowingOrHiding()) << "the hide routine replaced the show";
  run(0.5f);
  EXPECT_FALSE(window.sceneObject().activeSelf());
  EXPECT_FALSE(window.IsInitialized()) << "the stopped show never finished";
  EXPECT_EQ(animatorOf(window).currentStateName(), "Hidden");

  window.Open();
  // If the 0.1 s of the stopped show counted, the window would have had 0.35 s by now and be
  // shown.
  run(0.25f);
  EXPECT_EQ(animatorOf(window).currentStateName(), "Hidden") << "the first-show delay applies again";
  run(0.1f);
  EXPECT_EQ(animatorOf(window).currentStateName(), "Shown");
}

TEST_F(ShowHideTest, ReopeningDuringTheHideKeepsTheWindowShown) {
  WindowWithShowHideAnimators& window = makeWindow("Settings");
  window.Open();
  run(0.5f);
  window.Close();
  run(0.1f);
  window.Open();
  // Long enough for the earlier hide to have run out, had it not been stopped.
  run(0.5f);
  EXPECT_TRUE(window.sceneObject().activeSelf()) << "the stopped hide must not deactivate it";
  EXPECT_EQ(animatorOf(window).currentStateName(), "Shown");
}

TEST_F(ShowHideTest, EnableAndDisableActionsFollowTheWindowsObject) {
  WindowWithShowHideAnimators& window = makeWindow("Results");
  std::vector<std::string> told;
  // Both actions are set while the object is still inactive, so the activation by Open is reported
  // too.
  window.OnEnableAction = [&] { told.push_back("enabled"); };
  window.OnDisableAction = [&] { told.push_back("disabled"); };
  window.Open();
  // Close follows in the same frame as Open, yet the object still goes through one full cycle:
  // enabled once, then disabled once when the hide ends.
  window.Close();
  run(0.5f);
  EXPECT_EQ(told, (std::vector<std::string>{"enabled", "disabled"}));
}

}  // namespace
