/*
 * Opens a race scene built from the shipped settings and checks what the player gets to see: the
 * main camera and the car it follows, the sunlight, the key that changes the view, and the places
 * of the texts on the race panel. The fixture loads the settings, registers the scenes with the
 * engine and loads the first track by the name that registration returned. Two engine steps then
 * pass before a test looks at the scene's objects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/kit-race/KitRaceLooks.h"
#include "content/kit-race/KitRaceScenes.h"
#include "platform/engine/Engine.h"
#include "platform/engine/media/Camera.h"
#include "platform/engine/media/Light.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/kit/AssetFolder.h"
#include "platform/kit/KitSettings.h"
#include "platform/kit/RaceCamera.h"
#include "platform/kit/WorldLoading.h"
#include "platform/physics/PhysicsWorld.h"
#include "race/GameController.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The first shipped track's scene opened directly (the debug set-up: its placed cars race).
class RaceSceneLooks : public ::testing::Test {
 protected:
  void SetUp() override {
    // WorldLoading keeps its values outside the fixture, so whatever another test in this process
    // left there must not steer this scene.
    kit::WorldLoading::clear();
    kit::KitSettings::loadFile(kit::assetFolder() / "Settings.json");
    const std::vector<std::string> tracks = kitrace::registerKitRaceScenes(engine.scenes(), 19, kit::assetFolder());
    // front() needs an element. A fatal failure in SetUp also keeps GoogleTest from running the
    // test body on a scene that was never loaded.
    ASSERT_FALSE(tracks.empty());
    engine.scenes().loadScene(tracks.front());
    engine.step(kFrame);
    engine.step(kFrame);
  }
  void TearDown() override { kit::WorldLoading::clear(); }

  engine::Engine engine{engine::EngineOptions{1, {}, "test", false}};
  physics::PhysicsWorld physics{engine};
};

TEST_F(RaceSceneLooks, TheRaceCameraIsTheMainCameraUnderTheIntroFollowingThePlayersCarInSunlight) {
  engine::Camera* main = engine::Camera::main(engine);
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->sceneObject().name(), kitrace::raceCameraName);
  const auto* follower = main->getComponent<kit::RaceCamera>();
  ASSERT_NE(follower, nullptr);
  ASSERT_NE(race::GameController::PlayerCar(), nullptr);
  EXPECT_EQ(follower->followed(), race::GameController::PlayerCar());

  // While the fly-by runs, its camera is drawn after (over) the race camera.
  const std::vector<engine::Camera*> order = engine::Camera::allCameras(engine);
  ASSERT_EQ(order.size(), 2u);
  EXPECT_EQ(order.front(), main);
  EXPECT_EQ(order.back()->sceneObject().name(), "Camera");

  const std::vector<engine::Light*> lights = engine.findObjectsOfType<engine::Light>();
  ASSERT_EQ(lights.size(), 1u);
  // On a unit vector, y below -0.5 means that the light points more than 30 degrees below the
  // horizon.
  EXPECT_LT(lights.front()->transform().forward().y, -0.5f) << "the sun shines down";
}

TEST_F(RaceSceneLooks, TheCKeyStepsTheRaceCameraThroughItsViews) {
  auto* camera = engine::Camera::main(engine)->getComponent<kit::RaceCamera>();
  ASSERT_NE(camera, nullptr);
  // Counts from 1 because view 0 is expected to be in use when the scene opens. With three views
  // the expected values are 1, 2 and 0, so the last press checks the wrap.
  for (std::size_t i = 1; i <= camera->views.size(); ++i) {
    engine.input().setKey("c", true);
    engine.step(kFrame);
    engine.input().setKey("c", false);
    // A step with the key up separates this press from the next one.
    engine.step(kFrame);
    EXPECT_EQ(camera->currentView(), static_cast<int>(i % camera->views.size()));
  }
}

TEST_F(RaceSceneLooks, TheRacePanelsTextsStandOnTheScreenApart) {
  // These paths are relative to the Canvas object, and the same array supplies the names for the
  // overlap messages, so its order must match that of rects.
  const char* paths[] = {"RacePanel/Position", "RacePanel/Lap", "RacePanel/Speed"};
  engine::SceneObject* canvas = engine.find("Canvas");
  ASSERT_NE(canvas, nullptr);
  std::vector<engine::ui::Rect> rects;
  for (const char* path : paths) {
    engine::Transform* text = canvas->transform().find(path);
    ASSERT_NE(text, nullptr) << path;
    const auto* rect = text->sceneObject().getComponent<engine::ui::RectTransform>();
    ASSERT_NE(rect, nullptr) << path << " has no place on the screen";
    rects.push_back(rect->worldRect());
    const engine::ui::Rect& r = rects.back();
    // The area rules out a collapsed rectangle: 100 by 20 gives 2000 and passes, while a text with
    // no width gives 0.
    EXPECT_GT(r.width() * r.height(), 1000.0f) << path;
    EXPECT_GE(r.min.x, 0.0f) << path;
    EXPECT_GE(r.min.y, 0.0f) << path;
    EXPECT_LE(r.max().x, 1280.0f) << path;
    EXPECT_LE(r.max().y, 720.0f) << path;
  }
  for (std::size_t i = 0; i < rects.size(); ++i) {
    // Starting after i compares each pair once and never a text with itself: 0 with 1, 0 with 2, 1
    // with 2.
    for (std::size_t j = i + 1; j < rects.size(); ++j) {
      // Two rectangles are apart when one ends before the other begins on at least one axis.
      // Touching edges count as apart: spans of 20 to 200 and 200 to 380 pass.
      const bool apart = rects[i].max().x <= rects[j].min.x || rects[j].max().x <= rects[i].min.x ||
                         rects[i].max().y <= rects[j].min.y || rects[j].max().y <= rects[i].min.y;
      EXPECT_TRUE(apart) << paths[i] << " overlaps " << paths[j];
    }
  }
}

}  // namespace
