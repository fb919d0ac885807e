/*
 * Drives the pause menu as a player would, with key presses, a controller button and clicks at
 * screen positions, and reads the outcome from the clock, the blocker and the two windows. SetUp
 * registers a race scene and an empty menu scene and loads the race, and each load rebuilds the
 * widgets and points the fixture at the new menu. Windows show and hide over real time even while
 * the clock stands, so tests run half a second between steps unless they check the moment in
 * between. Room tests also set shared state that TearDown has to clear.
 */
#include <string>

#include "HudFixture.h"
#include "content/scenes/FormWidgets.h"
#include "content/scenes/UiBuilders.h"
#include "menus/WindowWithShowHideAnimators.h"
#include "menus/WindowsController.h"
#include "platform/engine/Input.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/kit/GameOptions.h"
#include "platform/kit/KitLayers.h"
#include "platform/kit/RaceCamera.h"
#include "platform/kit/WorldLoading.h"
#include "race/RoomRace.h"
#include "race/hud/InGameMenu.h"

namespace {

using engine::ui::PointerAction;

// A room whose leaving the test reads.
struct LeavingRoom final : race::RoomRace {
  // Counts calls to leaveRoom, so a test can tell one leaving from none or from several.
  int leaves = 0;
  std::vector<int> actorNumbers() const override { return {1}; }
  int localActorNumber() const override { return 1; }
  std::int64_t serverTimeMs() const override { return 0; }
  // No car comes from the room; the test that needs one takes it from the fixture's playerCar.
  engine::SceneObject* instantiateCar(const std::string&, glm::vec3, glm::quat) override { return nullptr; }
  void raiseFinishEvent(const kit::FinishReport&) override {}
  void leaveRoom(bool) override { ++leaves; }
  void addListener(race::RoomRaceListener&) override {}
  void removeListener(race::RoomRaceListener&) override {}
};

// A race scene with the heads-up display's pause button, camera and car-reset buttons, the
// blocker, the pause menu window (continue, restart, settings, exit) and the settings window, under
// the window stack; taps go through the scene's pointer routing.
class PauseMenuTest : public hudtest::HudFixture {
 protected:
  // The world-loading state is static and outlives a test, so it is cleared before the scene is
  // built. The two frames let the load happen and the new objects start.
  void SetUp() override {
    HudFixture::SetUp();
    kit::WorldLoading::clear();
    engine_->scenes().registerScene(0, "Race", [this](engine::Scene& scene) { build(scene); });
    engine_->scenes().registerScene(1, "Menu", [](engine::Scene&) {});
    engine_->scenes().loadScene("Race");
    frames(2);
  }
  // A test's room is a local that is already gone when this runs, so the global pointer to it is
  // dropped before the engine is torn down.
  void TearDown() override {
    race::setCurrentRoom(nullptr);
    kit::WorldLoading::clear();
    HudFixture::TearDown();
  }

  // Runs again on each load of the race scene. The count therefore tells how often the scene was
  // built, and menu_ moves on to the newest menu.
  void build(engine::Scene& scene) {
    ++builds_;
    engine::SceneObject& canvas = content::addCanvas(scene);
    auto button = [&](engine::SceneObject& parent, const char* name, float x, float y) {
      return engine::Ref<engine::ui::Button>(content::addButton(parent, name, name, {x, y}, {100.0f, 60.0f}));
    };
    engine::SceneObject& hud = content::addPanel(canvas, "Hud", {0.0f, 0.0f}, {1280.0f, 720.0f});
    menu_ = hud.addComponent<race::InGameMenu>();
    menu_->PauseButton = button(hud, "Pause", 560.0f, 300.0f);
    menu_->SetNextCameraButton = button(hud, "NextCamera", 440.0f, 300.0f);
    menu_->RestartCarButton = button(hud, "RestartCar", 320.0f, 300.0f);
    // The blocker is added after the display and before the windows. Later siblings lie on top, so
    // it covers the display's buttons but not those of the menu.
    menu_->BlockerImage = content::addImage(canvas, "Blocker", {0.0f, 0.0f}, {1280.0f, 720.0f});
    auto window = [&](const char* name) -> menus::WindowWithShowHideAnimators& {
      return content::addPanel(canvas, name, {0.0f, 0.0f}, {600.0f, 400.0f}).addComponent<menus::WindowWithShowHideAnimators>();
    };
    auto& mainMenu = window("InGameMainMenu");
    menu_->ContinueButton = button(mainMenu.sceneObject(), "Continue", 0.0f, 120.0f);
    menu_->RestartButton = button(mainMenu.sceneObject(), "Restart", 0.0f, 40.0f);
    menu_->SettingsButton = button(mainMenu.sceneObject(), "Settings", 0.0f, -40.0f);
    menu_->ExitButton = button(mainMenu.sceneObject(), "Exit", 0.0f, -120.0f);
    menu_->InGameMainMenu = mainMenu;
    // The menu's fields are all set within this one build call, before any frame gives the menu a
    // chance to use them.
    menu_->InGameSettings = window("InGameSettings");
    scene.createObject("Windows").addComponent<menus::WindowsController>();
    scene.createObject("RaceCamera").addComponent<kit::RaceCamera>();
  }

  // The click is sent to a point and not to the button, so it lands on whatever the routing finds
  // there; a button that is covered or hidden need not get it.
  void tap(const engine::Ref<engine::ui::Button>& button) {
    ASSERT_TRUE(button);
    const glm::vec2 centre = button->getComponent<engine::ui::RectTransform>()->worldRect().center();
    engine::ui::EventSystem::current(*engine_)->route(PointerAction::Click, centre);
    frames(1);
  }

  // What the player sees: paused or running, the blocker, the pause menu and the settings window.
  std::string seen() const {
    // An exact comparison is enough, since a pause sets the scale to 0 itself. The parts are added
    // in a fixed order, so tests can compare the whole string.
    std::string shown = engine_->time().timeScale() == 0.0f ? "paused" : "running";
    if (menu_->BlockerImage->sceneObject().activeSelf()) shown += " blocker";
    if (menu_->InGameMainMenu->sceneObject().activeSelf()) shown += " menu";
    if (menu_->InGameSettings->sceneObject().activeSelf()) shown += " settings";
    return shown;
  }

  // The race, the world loading and the current room each hold their own part of being in a room,
  // so all three are set. The room is kept by pointer and has to outlive the frames that follow.
  void enterRoomRace(LeavingRoom& room) {
    race_.room = true;
    kit::WorldLoading::setMultiplayer(true);
    race::setCurrentRoom(&room);
  }

  engine::Ref<race::InGameMenu> menu_;
  int builds_ = 0;
};

TEST_F(PauseMenuTest, EscapePausesAndContinueResumesOnceTheMenuHasHidden) {
  EXPECT_EQ(seen(), "running");
  tapKey("escape");
  EXPECT_EQ(seen(), "paused blocker menu");
  EXPECT_EQ(kit::GameOptions::audioMixer().effects, 0.0f);
  // The continue button is selected at once, so that the menu can be used without a pointer.
  EXPECT_EQ(engine::ui::EventSystem::current(*engine_)->selectedSceneObject(), &menu_->ContinueButton->sceneObject());

  run(0.5f);  // the menu shows in real time while the clock stands
  tap(menu_->ContinueButton);
  EXPECT_EQ(seen(), "paused blocker menu") << "the menu is still hiding";
  tapKey("escape");  // a press while it hides does not pause again
  // Had the second press been taken as a new pause, the menu would be open again after this wait.
  run(0.5f);
  EXPECT_EQ(seen(), "running");
  EXPECT_EQ(kit::GameOptions::audioMixer().effects, 1.0f);
}

TEST_F(PauseMenuTest, ThePauseButtonAndControllerButtonSevenPauseToo) {
  tap(menu_->PauseButton);
  EXPECT_EQ(seen(), "paused blocker menu");
  tapKey("escape");  // the back key steps back out of the menu
  run(0.5f);
  EXPECT_EQ(seen(), "running");

  // The button is held for one frame and then let go, which makes a single press. The earlier wait
  // matters too, as the menu has to be fully hidden before it can open again.
  engine_->input().setJoystickButton(race::InGameMenu::pauseControllerButton, true);
  frames(1);
  engine_->input().setJoystickButton(race::InGameMenu::pauseControllerButton, false);
  frames(1);
  EXPECT_EQ(seen(), "paused blocker menu");
}

TEST_F(PauseMenuTest, EscapeInTheSettingsWindowStepsBackWithoutPausingTwice) {
  tapKey("escape");
  run(0.5f);
  tap(menu_->SettingsButton);
  run(0.5f);
  EXPECT_EQ(seen(), "paused blocker settings");

  tapKey("escape");
  run(0.5f);
  EXPECT_EQ(seen(), "paused blocker menu") << "back from the settings to the pause menu, still paused";
  // One entry means that stepping back uncovered the pause menu already on the stack; opening it
  // anew would have added a second.
  EXPECT_EQ(menus::WindowsController::Instance()->History().size(), 1u) << "the pause menu was not opened again";

  tapKey("escape");
  // Read right after the press, before the hiding has ended: the clock is still stopped, and it
  // starts only once the window is gone.
  EXPECT_EQ(seen(), "paused blocker menu") << "the same press cannot both close and reopen the menu";
  run(0.5f);
  EXPECT_EQ(seen(), "running");
}

TEST_F(PauseMenuTest, OnceTheRaceHasEndedEscapeDoesNothing) {
  race_.ended = true;
  tapKey("escape");
  run(0.5f);
  EXPECT_EQ(seen(), "running");
}

TEST_F(PauseMenuTest, RestartReloadsTheSceneAtFullSpeed) {
  tapKey("escape");
  run(0.5f);
  tap(menu_->RestartButton);
  // The clock runs again as soon as the button is tapped, before the reload has finished, so the
  // new scene does not start frozen.
  EXPECT_EQ(engine_->time().timeScale(), 1.0f);
  run(0.5f);
  // One build comes from SetUp and one from the restart.
  EXPECT_EQ(builds_, 2);
  ASSERT_TRUE(menu_) << "the reloaded scene has its own menu";
  EXPECT_EQ(seen(), "running");
}

// The room has to be left exactly once, and the clock has to read full speed in the menu scene
// even if the race had slowed or stopped it.
TEST_F(PauseMenuTest, ExitLeavesTheRoomAndLoadsTheMainMenu) {
  LeavingRoom room;
  enterRoomRace(room);
  tapKey("escape");
  run(0.5f);
  tap(menu_->ExitButton);
  run(0.5f);
  EXPECT_EQ(room.leaves, 1);
  EXPECT_EQ(engine_->scenes().activeScene().name(), "Menu");
  EXPECT_EQ(engine_->time().timeScale(), 1.0f);
}

TEST_F(PauseMenuTest, ARoomRaceOpensTheMenuButNeverStopsTheClockNorRestarts) {
  LeavingRoom room;
  enterRoomRace(room);
  // SetUp started the first menu before there was a room, so the scene is loaded again for a menu
  // that knows of it. That makes the second build.
  engine_->scenes().loadScene("Race");  // the menu wires its buttons for the room when it starts
  frames(2);
  EXPECT_FALSE(menu_->RestartButton->interactable());

  tapKey("escape");
  run(0.5f);
  EXPECT_EQ(seen(), "running blocker menu");
  // The restart button is shown but disabled. The tap goes through the same routing as the others
  // and must have no effect, which the unchanged build count confirms.
  tap(menu_->RestartButton);
  run(0.5f);
  EXPECT_EQ(builds_, 2) << "only the reload above built the scene";
  EXPECT_EQ(room.leaves, 0);
}

TEST_F(PauseMenuTest, HudButtonsStepTheCameraAndResetThePlayerCar) {
  ground(kit::KitLayers::road);
  kit::CarController& car = playerCar({0.0f, 0.3f, 0.0f});
  frames(30);
  // A roll of 2.5 radians is about 143 degrees, which leaves the car nearly on its roof: the
  // upward part of its up vector is about -0.8, far from the 0.99 needed after the reset.
  car.transform().setPositionAndRotation({30.0f, 0.6f, 0.0f}, glm::angleAxis(2.5f, glm::vec3(0.0f, 0.0f, 1.0f)));
  tap(menu_->RestartCarButton);
  EXPECT_GT(glm::dot(car.transform().up(), glm::vec3(0.0f, 1.0f, 0.0f)), 0.99f) << "the car stands upright again";

  const kit::RaceCamera* camera = engine_->findObjectOfType<kit::RaceCamera>();
  // The view is read before the tap because the test assumes no particular starting view. It does
  // assume that this is not the last one, where a step might go back to the first.
  const int before = camera->currentView();
  tap(menu_->SetNextCameraButton);
  EXPECT_EQ(camera->currentView(), before + 1);
}

}  // namespace
