/*
 * Gives each race test its own engine and physics world, known settings and a way to open a race.
 * A test describes the scene with chained calls on a SceneLayout, stores a car and a track with
 * handOver if the race should start from them, and calls openRace, which registers the scene,
 * loads it and steps one frame. The engine lives and dies with the fixture object, but the loading
 * state, the current room and the driving options are global, so SetUp puts them back to a known
 * state before each test.
 */
#pragma once
// A race scene for the race controller's tests: a grid of slots, a GameController that uses them,
// optional cars placed in the scene, the kit's real car templates and a physics world.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/kit-race/KitCarTemplates.h"
#include "platform/engine/Engine.h"
#include "platform/kit/AssetFolder.h"
#include "platform/kit/Drivers.h"
#include "platform/kit/KitSettings.h"
#include "platform/kit/TemplateLibrary.h"
#include "platform/kit/WorldLoading.h"
#include "platform/physics/PhysicsWorld.h"
#include "race/GameController.h"
#include "race/RoomRace.h"

namespace racetest {

inline const char* settingsJson = R"({
  "Cars": [{"Caption": "Sparrow", "RaceTemplate": "Sparrow",
            "AvailableColors": [{"Color": [1, 0, 0, 1]}, {"Color": [0, 1, 0, 1], "Smoothness": 0.9}]},
           {"Caption": "Viper R", "RaceTemplate": "Viper R", "AvailableColors": [{"Color": [0, 0, 1, 1]}]}],
  "Regimes": [{"Name": "Race", "SceneName": "RaceRegime", "AvailableCars": ["Sparrow", "Viper R"]},
              {"Name": "Drift", "Kind": "Drift", "SceneName": "DriftRegime", "AvailableCars": ["Viper R"],
               "DriftConfig": {"HelpSteerPower": 0.7}}],
  "Tracks": [{"Name": "Alone", "SceneName": "Race", "Regime": "Race", "AICount": 0},
             {"Name": "Three", "SceneName": "Race", "Regime": "Race", "AICount": 3},
             {"Name": "DriftThree", "SceneName": "Race", "Regime": "Drift", "AICount": 3}],
  "GameSettings": {"MainMenuSceneName": "Menu", "DefaultRegime": "Race", "RaceRegime": "Race", "DriftRegime": "Drift",
                   "BotNames": ["Ada", "Bo", "Cy"]},
  "MultiplayerSettings": {"SecondsToEndGame": 3}})";

// Each with-call changes this object and returns it, so calls can be chained on a temporary.
struct SceneLayout {
  int slots = 4;
  // Templates of cars placed in the scene, with the drivers they carry.
  struct PlacedCar {
    std::string carTemplate;
    bool inputDriver = false;
    bool aiDriver = false;
  };
  std::vector<PlacedCar> cars;
  std::string debugRegime;  // empty: none
  bool endGameTimer = false;

  SceneLayout& withSlots(int n) { slots = n; return *this; }
  SceneLayout& withCar(std::string carTemplate, bool input, bool ai) {
    cars.push_back({std::move(carTemplate), input, ai});
    return *this;
  }
  SceneLayout& withDebugRegime(std::string regime) { debugRegime = std::move(regime); return *this; }
  SceneLayout& withEndGameTimer() { endGameTimer = true; return *this; }
};

// A derived fixture that overrides SetUp has to call this one first, because it resets the global
// state and fills settings_.
class RaceFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    kit::WorldLoading::clear();
    kit::DrivingOptions::aiDrivesPlayerCar = false;
    race::setCurrentRoom(nullptr);
    settings_ = &kit::KitSettings::loadText(settingsJson);
    kitrace::registerKitCarTemplates(kit::assetFolder() / "cars");
    // Index 0 stays free for the Race scene, which openRace registers with the layout of the test.
    engine_->scenes().registerScene(1, "RaceRegime", [](engine::Scene& s) { s.createObject("RaceRules"); });
    engine_->scenes().registerScene(2, "DriftRegime", [](engine::Scene& s) { s.createObject("DriftRules"); });
    engine_->scenes().registerScene(3, "Elsewhere", [](engine::Scene&) {});
  }
  void TearDown() override {
    race::setCurrentRoom(nullptr);
    kit::WorldLoading::clear();
  }

  // Loads the race scene and runs its first frame; returns its controller.
  race::GameController& openRace(const SceneLayout& layout) {
    // The layout is captured by value, since callers pass temporaries and the engine keeps the
    // builder. Registering on every call lets one test open several races with different layouts.
    engine_->scenes().registerScene(0, "Race", [this, layout](engine::Scene& scene) { build(scene, layout); });
    engine_->scenes().loadScene("Race");
    frames(1);
    // An ASSERT would not compile here, as gtest allows it only in functions that return void.
    EXPECT_TRUE(race::GameController::Instance) << "no controller came up";
    return *race::GameController::Instance;
  }

  void handOver(const std::string& car, const std::string& track) {
    kit::WorldLoading::setPlayerCar(settings_->findCar(car));
    kit::WorldLoading::setLoadingTrack(settings_->findTrack(track));
  }

  void frames(int n) {
    // A step is a sixtieth of a second, so 60 frames make one simulated second.
    for (int i = 0; i < n; ++i) engine_->step(1.0f / 60.0f);
  }

  // The grid slot a car stands on, or -1.
  int slotOf(const kit::CarController& car) const;

  bool logged(engine::LogLevel level, const std::string& text) const { return engine_->log().capture().contains(level, text); }

  // The physics world refers to the engine, so it is destroyed before the engine and rebuilt after
  // it. Pointers to old scene objects are invalid afterwards. Only the RaceRegime scene is
  // registered again; a test that needs DriftRegime or Elsewhere after this call must register it.
  void reseed(std::uint32_t seed) {
    world_.reset();
    engine_.reset();
    engine::EngineOptions options;
    options.seed = seed;
    engine_ = std::make_unique<engine::Engine>(options);
    world_ = std::make_unique<physics::PhysicsWorld>(*engine_);
    engine_->scenes().registerScene(1, "RaceRegime", [](engine::Scene& s) { s.createObject("RaceRules"); });
  }

  std::unique_ptr<engine::Engine> engine_ = std::make_unique<engine::Engine>(engine::EngineOptions{11, {}, "test", false});
  // Declared after engine_ because it is built on it, and so destroyed before it.
  std::unique_ptr<physics::PhysicsWorld> world_ = std::make_unique<physics::PhysicsWorld>(*engine_);
  const kit::KitSettings* settings_ = nullptr;
  std::vector<glm::vec3> slots_;

 private:
  void build(engine::Scene& scene, const SceneLayout& layout);
};

}  // namespace racetest
