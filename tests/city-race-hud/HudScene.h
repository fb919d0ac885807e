#pragma once
// A race scene holding the city race HUD: a start line, an intro path of three way points and,
// when asked, the race controller; taps and presses go through the scene's pointer routing.
// "MainManu" is the scene the leave and exit paths load.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "content/city-race/hud/RaceHud.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Ref.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine::ui {
class Button;
}

namespace hudtest {

inline constexpr float frame = 1.0f / 60.0f;
inline constexpr float introSeconds = 4.0f;

class HudScene : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Loads the race scene and runs its first frame.
  void open(bool withRaceController = false);
  void frames(int n);
  void seconds(float s) { frames(static_cast<int>(s / frame + 0.5f)); }
  void tapKey(const char* key);

  engine::SceneObject& at(const std::string& path) const;
  // A whole tap at the button's centre, then a frame.
  void tap(const engine::Ref<engine::ui::Button>& button);
  // A finger going down on / coming up from the object's centre.
  void press(const engine::SceneObject& object, int finger);
  void release(const engine::SceneObject& object, int finger);
  std::string activeScene() const;

  std::unique_ptr<engine::Engine> engine_ = std::make_unique<engine::Engine>(engine::EngineOptions{7, {}, "test", false});
  std::unique_ptr<physics::PhysicsWorld> world_ = std::make_unique<physics::PhysicsWorld>(*engine_);
  cityrace::RaceHud hud_;
};

}  // namespace hudtest
