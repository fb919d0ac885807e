#pragma once
// A city race scene built from its shipped track file, as the single-player flow opens it: the
// garage's choice in the statics and preferences, the garage cars registered, the results and
// main-menu scenes as empty stand-ins. Driven in frames of 1/60 s.
#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/physics/PhysicsWorld.h"

namespace kit {
class CarController;
class Track;
}  // namespace kit

namespace cityracetest {

inline constexpr float kFrame = 1.0f / 60.0f;

struct GarageChoice {
  std::string car = "Jeep";
  int vehicleNumber = 0;
  bool ramp = false;
  bool bumper = false;
  bool gun = false;
  std::string controlMode = "Automatic";
};

class CityRaceWorld {
 public:
  // Registers the scene (and the stand-ins), sets the choice and loads the scene; one frame runs.
  CityRaceWorld(const std::string& sceneName, const GarageChoice& choice = {});
  ~CityRaceWorld();

  void run(float seconds);
  // Runs until the condition holds or the game time passes the limit; whether it held.
  template <typename Condition>
  bool runUntil(Condition condition, float limitSeconds) {
    const double end = engine.time().time() + limitSeconds;
    while (!condition()) {
      if (engine.time().time() >= end) return false;
      engine.step(kFrame);
    }
    return true;
  }

  std::string activeScene();
  kit::CarController* playerCar() const;
  const kit::Track* track() const;
  // Where the player's car is along the lap, and how far off the centre line, for failure messages.
  std::string whereIsTheCar() const;

  engine::Engine engine{engine::EngineOptions{3, {}, "test", false}};
  physics::PhysicsWorld physics{engine};
};

}  // namespace cityracetest
