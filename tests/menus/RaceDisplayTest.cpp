/*
 * Loads a real kit race scene with stored display values and checks that they reach the colour
 * grading of its main camera. The path runs from three static slider values, through the start of
 * the scene, to the profile on the camera's volume. The values have to be set before the scene
 * loads.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/kit-race/KitRaceScenes.h"
#include "menus/DisplayController.h"
#include "menus/DisplayManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/media/Camera.h"
#include "platform/engine/media/PostProcessVolume.h"
#include "platform/kit/AssetFolder.h"
#include "platform/kit/KitSettings.h"
#include "platform/kit/WorldLoading.h"
#include "platform/physics/PhysicsWorld.h"

namespace {

using menus::DisplayManager;

TEST(RaceDisplay, AKitRaceShowsTheDisplaySettingsThroughItsMainCamera) {
  kit::WorldLoading::clear();
  kit::KitSettings::loadFile(kit::assetFolder() / "Settings.json");
  engine::Engine engine{engine::EngineOptions{1, {}, "test", false}};
  // Declared after the engine it works on, so it is destroyed before it.
  physics::PhysicsWorld physics{engine};
  const std::vector<std::string> tracks = kitrace::registerKitRaceScenes(engine.scenes(), 19, kit::assetFolder());
  ASSERT_FALSE(tracks.empty());
  DisplayManager::Slidervalue = 10;
  DisplayManager::TintSlidervalue = -5;
  DisplayManager::ContSlidervalue = 20;
  engine.scenes().loadScene(tracks.front());
  engine.step(1.0f / 60.0f);
  engine.step(1.0f / 60.0f);
  // The values are static, so they go back to zero before the ASSERT checks below, which leave the
  // test early when they fail.
  DisplayManager::Slidervalue = DisplayManager::TintSlidervalue = DisplayManager::ContSlidervalue = 0;

  engine::Camera* main = engine::Camera::main(engine);
  ASSERT_NE(main, nullptr);
  const engine::PostProcessVolume* volume = main->getComponent<engine::PostProcessVolume>();
  ASSERT_NE(volume, nullptr);
  // Comparing the pointers shows that the grading read below is the controller's own profile and
  // not an equal copy.
  EXPECT_EQ(volume->sharedProfile(), menus::DisplayController::Pvolume);
  const engine::ColorGrading& grading = volume->sharedProfile()->colorGrading;
  EXPECT_FLOAT_EQ(grading.temperature, 10.0f);
  EXPECT_FLOAT_EQ(grading.tint, -5.0f);
  EXPECT_FLOAT_EQ(grading.contrast, 20.0f);
  engine.shutdown();
  kit::WorldLoading::clear();
}

}  // namespace
