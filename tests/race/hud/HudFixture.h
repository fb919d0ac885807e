#pragma once
// An engine with its physics world stepped at 60 frames per second, the kit's settings of these
// tests, a race the test steers by hand (registered while the fixture lives) and, on request, a
// real kit car settled on flat ground.
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/kit/CarController.h"
#include "platform/physics/PhysicsWorld.h"
#include "tests/kit-driving/FakeRace.h"

namespace hudtest {

inline constexpr float frame = 1.0f / 60.0f;

class HudFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A new engine and physics world in place of the fixture's (a case of a table starts afresh).
  void freshEngine();
  void frames(int n);
  void run(float realSeconds);
  // Presses and releases a key over two frames, as a player's tap would.
  void tapKey(const char* key);
  bool logged(engine::LogLevel level, const std::string& text) const {
    return engine_->log().capture().contains(level, text);
  }

  // Flat ground of the given layer, tagged as given.
  engine::SceneObject& ground(int layer, const std::string& tag = "Untagged");
  // A kit car at the position, made the race's player car; `fit` may add to its template first.
  kit::CarController& playerCar(glm::vec3 position = {0.0f, 0.3f, 0.0f},
                                const std::function<void(engine::SceneObject&)>& fit = {});
  // Full throttle until the player car reaches the speed (km/h).
  void driveTo(kit::CarController& car, float kmh);

  static engine::EngineOptions options() { return engine::EngineOptions{7, {}, "test", false}; }

  std::unique_ptr<engine::Engine> engine_ = std::make_unique<engine::Engine>(options());
  std::unique_ptr<physics::PhysicsWorld> world_ = std::make_unique<physics::PhysicsWorld>(*engine_);
  kittest::FakeRace race_;
};

}  // namespace hudtest
