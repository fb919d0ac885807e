#pragma once
// A race scene as the car spawner finds it: six car templates ("Car0" .. "Car5", the layout the
// spawner relies on, each with the weapons' parts, the car extras with three ramp and three bumper
// variants, a car controller with an input driver and an AI driver, a network view and a network
// transform sync), the start, the race camera, the HUD's weapon buttons, the missile label, the
// pause button with its image, the back camera's audio listener and the pause pop-up. The spawner
// is added to an inactive object, so the test fills its fields before it wakes.
#include <array>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/ui/Sprite.h"
#include "tests/arcade/weapons/WeaponCar.h"

namespace arcade {
class TrafficVehicleController;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui
namespace kit {
class RaceCamera;
}

namespace spawnertest {

inline constexpr float kTemplateMass = 1500.0f;

// A car template in the engine's template store; its holders (children 0, 1, 3) and look-back
// camera (child 2) hidden, its variants hidden, its weapons disabled, its scale 2.
engine::SceneObject& carTemplate(engine::Engine& engine, const std::string& name);

// Resets the statics the spawner reads and writes, so tests do not leak into each other.
void resetStatics();

struct SpawnerScene {
  std::array<engine::SceneObject*, 6> templates{};
  engine::SceneObject* start = nullptr;
  kit::RaceCamera* camera = nullptr;
  engine::ui::Button* bulletFire = nullptr;
  engine::ui::Button* missileFire = nullptr;
  engine::ui::Button* lightBolt = nullptr;
  engine::ui::Button* lightBolt1 = nullptr;
  engine::ui::Button* lightBolt2 = nullptr;
  engine::ui::Button* nos = nullptr;
  engine::ui::Button* oilSpill = nullptr;
  engine::ui::Button* shield = nullptr;
  engine::ui::Button* ghost = nullptr;
  engine::ui::Text* missileLabel = nullptr;
  engine::ui::Image* pauseImage = nullptr;
  engine::SceneObject* backCamera = nullptr;  // "MainCamera_Back" with the audio listener
  engine::SceneObject* pausePopup = nullptr;
  engine::ui::SpritePtr playIcon;
  engine::ui::SpritePtr pauseIcon;
  weaponstest::Hud hud;
  engine::SceneObject* holder = nullptr;  // inactive until wake()
  arcade::TrafficVehicleController* spawner = nullptr;

  // Wakes the spawner: it spawns the car at once.
  void wake() const;
};

// Builds the scene in the engine's active scene; `spawnPoints` starts, the first at (10, 0, 20)
// facing +x, each further one 5 further along z.
SpawnerScene buildSpawnerScene(engine::Engine& engine, int spawnPoints = 1);

}  // namespace spawnertest
