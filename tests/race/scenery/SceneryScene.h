#pragma once
// An engine with a physics world, stepped one physics step per frame, and the pieces the scenery
// tests place: trigger zones, racing cars that drive into them, and the race-mode preference.
#include <string>

#include "platform/engine/Engine.h"
#include "platform/physics/PhysicsWorld.h"

namespace scenerytest {

inline constexpr float kStep = 1.0f / 50.0f;  // one frame, one physics step

struct SceneryScene {
  SceneryScene() { setSinglePlayer(true); }

  engine::Engine engine{engine::EngineOptions{7u, {}, "test", false}};
  physics::PhysicsWorld physics{engine};

  void frames(int count);
  void seconds(float seconds) { frames(static_cast<int>(seconds / kStep + 0.5f)); }

  // Writes the "Singleplayer" preference as the track screen would.
  void setSinglePlayer(bool singlePlayer);

  // A static trigger box of side 4 at x.
  engine::SceneObject& zone(const std::string& name, float x = 0.0f);
  // A car as the spawner builds one: tagged "Collider" (or not), a kinematic body of the given mass
  // with a trigger box on its root, the kit's car controller, a network transform sync, and an AI
  // driver on a child. Parked far from the zones.
  engine::SceneObject& car(const std::string& name, float mass = 1200.0f, bool racingCar = true);
  // Puts a car into the zone at x and runs the step it enters in and one it stays in; then back out.
  void driveIn(engine::SceneObject& car, float x = 0.0f);
  void driveOut(engine::SceneObject& car);

  // How many log lines read exactly `text`.
  int logged(const std::string& text);
};

}  // namespace scenerytest
