/*
 * Loads the main menu with the shipped settings and cars and plays it by routing clicks at the
 * centres of widgets, so the scene layout, the window changes and the race start are tested
 * together. Widgets are found by their path under a canvas, and time is stepped after a tap before
 * anything is checked. The second fixture builds on the first: it taps through to a running race,
 * then tests the pause menu and the end of the race. The event system belongs to the loaded scene,
 * so it has to be fetched again when a test goes on tapping after a scene change.
 */
#include <cmath>
#include <stdexcept>
#include <string>

#include <glm/trigonometric.hpp>

#include "MenuFixture.h"
#include "content/kit-race/KitRaceScenes.h"
#include "content/scenes/ShowroomCamera.h"
#include "content/scenes/TurningStand.h"
#include "content/scenes/SceneRegistration.h"
#include "foundation/SceneCatalogue.h"
#include "menus/SelectCarMenuUI.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/kit/AssetFolder.h"
#include "platform/kit/CarController.h"
#include "platform/kit/KitSettings.h"
#include "platform/kit/WorldLoading.h"
#include "platform/physics/PhysicsWorld.h"
#include "race/GameController.h"

namespace {

// The game's main menu scene with the shipped settings and cars, on a physics world, tapped as a
// player would.
class MainMenuSceneTest : public menutest::MenuFixture {
 protected:
  // The order matters: settings, physics world and scene registrations have to be in place before
  // the main menu loads, and the event system can be fetched only once that scene is running. The
  // world loading state is static, so it is cleared here and again in TearDown.
  void SetUp() override {
    MenuFixture::SetUp();
    kit::WorldLoading::clear();
    kit::KitSettings::loadFile(kit::assetFolder() / "Settings.json");
    physics_ = std::make_unique<physics::PhysicsWorld>(*engine_);
    content::registerScenes(engine_->scenes());
    kitrace::registerKitRaceScenes(engine_->scenes(), 19, kit::assetFolder());
    engine_->scenes().loadScene(foundation::scenes::MainManu);
    run(0.5f);
    events_ = engine::ui::EventSystem::current(*engine_);
  }
  void TearDown() override {
    // The engine is shut down while the physics world still exists. That world was built on a
    // reference to the engine, and as a member of the derived class it is destroyed before the
    // base's engine_.
    engine_->shutdown();
    kit::WorldLoading::clear();
  }

  // Throws with the full path when the root or the child is missing, so a renamed widget fails by
  // name instead of through a null pointer.
  engine::SceneObject& object(const std::string& path, const char* root = "Canvas") const {
    engine::SceneObject* top = engine_->find(root);
    engine::Transform* found = top != nullptr ? top->transform().find(path) : nullptr;
    if (found == nullptr) throw std::logic_error(std::string("no ") + root + "/" + path);
    return found->sceneObject();
  }
  void tap(const std::string& path, const char* root = "Canvas") {
    const glm::vec2 centre = object(path, root).getComponent<engine::ui::RectTransform>()->worldRect().center();
    // The click is sent to a point, not to the widget, so the event system decides what receives
    // it. The half second afterwards gives windows and scene loads time to finish.
    events_->route(engine::ui::PointerAction::Click, centre);
    run(0.5f);
  }
  std::string text(const std::string& path) const { return object(path).getComponent<engine::ui::Text>()->text(); }
  // How far the camera is from a view object.
  float cameraFrom(const char* view) const {
    return glm::length(engine_->find("Main Camera")->transform().position() - engine_->find(view)->transform().position());
  }

  std::unique_ptr<physics::PhysicsWorld> physics_;
  engine::ui::EventSystem* events_ = nullptr;
};

TEST_F(MainMenuSceneTest, TheCameraTurnsToTheTurntableWhileTheCarChooserIsOpen) {
  EXPECT_LT(cameraFrom("MenuView"), 0.01f);
  tap("MainMenu/StartGame");
  tap("TrackSelect/Select");
  // The camera needs time to travel, so two more seconds pass before it must be within 0.01 of the
  // view object.
  run(2.0f);
  EXPECT_LT(cameraFrom("CarSelectView"), 0.01f);
  EXPECT_EQ(text("CarSelect/Params/Drive"), "Drive: FWD") << "the parameters of the Sparrow's race car";
  EXPECT_EQ(text("CarSelect/Params/Mass"), "Mass: 980 kg");
  tap("Back");
  run(2.0f);
  EXPECT_EQ(text("TrackSelect/TrackName"), "Harbour Loop") << "back on the track chooser";
  EXPECT_LT(cameraFrom("MenuView"), 0.01f);
}

// Its heading in degrees, about the vertical.
float headingOf(const engine::SceneObject& car) {
  const glm::vec3 forward = car.transform().forward();
  // Zero points along +z and 90 along +x; the result lies between -180 and 180, so differences
  // between two headings have to be wrapped.
  return glm::degrees(std::atan2(forward.x, forward.z));
}

TEST_F(MainMenuSceneTest, TheDisplayedKitCarTurnsOnItsStandWithoutLeavingTheSpot) {
  ASSERT_NE(events_, nullptr);
  tap("MainMenu/StartGame");
  EXPECT_EQ(text("TrackSelect/TrackName"), "Harbour Loop");
  tap("TrackSelect/Select");
  EXPECT_EQ(text("CarSelect/Caption"), "Sparrow");
  const auto* chooser = object("CarSelect").getComponent<menus::SelectCarMenuUI>();
  ASSERT_NE(chooser->CarInScene(), nullptr);
  EXPECT_NE(chooser->CarInScene()->getComponent<kit::CarController>(), nullptr) << "the race template is shown";
  const glm::vec3 spot = engine_->find("CarSpot")->transform().position();
  // The car first gets a second to come to rest, so that the heading read next measures the
  // stand's turning and not the landing.
  run(1.0f);
  const float settled = headingOf(*chooser->CarInScene());
  // Read from the stand itself, so the test still fits when the scene is given another speed.
  const float turnRate = engine_->find("TurningStand")->getComponent<content::TurningStand>()->degreesPerSecond;
  run(2.0f);
  const engine::SceneObject& shown = *chooser->CarInScene();
  // The remainder wraps the difference into -180 to 180: from 170 to -170 is -340, which becomes
  // 20. The check therefore works only while two seconds turn the car by less than half a circle.
  EXPECT_NEAR(std::remainder(headingOf(shown) - settled, 360.0f), 2.0f * turnRate, 3.0f) << "the stand turns the car";
  const glm::vec3 resting = shown.transform().position();
  EXPECT_NEAR(resting.x, spot.x, 0.05f);
  EXPECT_NEAR(resting.z, spot.z, 0.05f);
  // Height gets a wider margin than x and z because the car sinks or rises a little as it settles;
  // a falling car would soon be further away than half a unit.
  EXPECT_NEAR(resting.y, spot.y, 0.5f) << "it settles on its wheels, it does not fall";
  // An up vector with y above 0.99 is tilted by less than about 8 degrees.
  EXPECT_GT(shown.transform().up().y, 0.99f) << "upright on its wheels";

  tap("CarSelect/NextCar");
  EXPECT_EQ(text("CarSelect/Caption"), "Viper R");
  tap("CarSelect/Select");
  run(1.0f);
  EXPECT_EQ(engine_->scenes().activeScene().name(), "harbour-loop");
}

// A kit race started from the menus, paused and left by taps alone.
class KitRaceFromTheMenu : public MainMenuSceneTest {
 protected:
  // Takes the choosers' first track and car by pressing Select in each. A failed ASSERT here keeps
  // the test body from running on the wrong scene.
  void SetUp() override {
    MainMenuSceneTest::SetUp();
    tap("MainMenu/StartGame");
    tap("TrackSelect/Select");
    tap("CarSelect/Select");
    run(1.0f);
    ASSERT_EQ(activeScene(), "harbour-loop");
    // The base class fetched the menu scene's event system; the race scene has its own, and taps
    // must go there.
    events_ = engine::ui::EventSystem::current(*engine_);
    ASSERT_NE(events_, nullptr) << "the race scene routes taps";
  }
  std::string activeScene() const { return engine_->scenes().activeScene().name(); }
  float timeScale() const { return engine_->time().timeScale(); }
  // Answers false only for an object that exists but is inactive; a wrong path throws in object().
  bool shown(const std::string& path, const char* root = "Canvas") const { return object(path, root).activeInHierarchy(); }
};

TEST_F(KitRaceFromTheMenu, ThePauseMenuStopsTheClockOpensTheSettingsGoesOnAndLeavesForTheMainMenu) {
  tap("PausePanel/PauseButton");
  // Taps keep working at time scale zero because run() counts real time, not game time.
  EXPECT_EQ(timeScale(), 0.0f);
  EXPECT_TRUE(shown("PausePanel/PauseMenu"));
  EXPECT_TRUE(shown("PausePanel/Blocker"));

  tap("PausePanel/PauseMenu/Settings");
  EXPECT_TRUE(shown("PausePanel/PauseSettings/SettingsPanel"));
  EXPECT_FALSE(shown("PausePanel/PauseMenu"));
  EXPECT_EQ(timeScale(), 0.0f) << "still paused behind the settings";
  tap("PausePanel/PauseSettings/SettingsPanel/Back");
  EXPECT_TRUE(shown("PausePanel/PauseMenu")) << "the settings' back returns to the pause menu";

  tap("PausePanel/PauseMenu/Continue");
  EXPECT_EQ(timeScale(), 1.0f);
  EXPECT_FALSE(shown("PausePanel/Blocker"));
  EXPECT_FALSE(shown("PausePanel/PauseMenu"));

  // The pause is opened again so that the race is left while the clock stands still. The check at
  // the end then shows that the main menu does not inherit a stopped clock.
  tap("PausePanel/PauseButton");
  tap("PausePanel/PauseMenu/Exit");
  run(1.0f);
  EXPECT_EQ(activeScene(), foundation::scenes::MainManu);
  EXPECT_EQ(timeScale(), 1.0f);
}

TEST_F(KitRaceFromTheMenu, TheEndOfRaceScreenLeadsBackToTheMainMenu) {
  EXPECT_FALSE(shown("EndOfRace/ResultsPanel", "RaceStatisticsCanvas"));
  // The end of the race is raised directly, without driving one. The results are on a canvas of
  // their own, so its name is passed with the paths below.
  race::GameController::OnEndGameAction.invoke();
  run(0.5f);
  ASSERT_TRUE(shown("EndOfRace/ResultsPanel", "RaceStatisticsCanvas"));
  tap("EndOfRace/ResultsPanel/MainMenu", "RaceStatisticsCanvas");
  run(1.0f);
  EXPECT_EQ(activeScene(), foundation::scenes::MainManu);
}

}  // namespace
