#pragma once
// The lifting bridge's trigger: a racing car that drives onto it is handed to the bridge's animation
// (its own driving switched off, in a room race its placement stream too) and handed back ten
// seconds after each entry, with its AI driver back on if the bridge switched it off. The bridge's
// scene object carries the tag "BridgeOpen".
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace engine {
class Animator;
}
namespace kit {
class AiDriver;
}

namespace race {

class BrigdeCollider final : public engine::Behaviour {
 public:
  static inline engine::Ref<BrigdeCollider> Instance;

  engine::Ref<engine::SceneObject> Evm;          // carries the bridge's animator
  std::vector<engine::Ref<engine::SceneObject>> jeep;  // every car carried, in order of entry
  std::vector<float> Mass;                       // each carried car's mass when it entered
  int count = 0;                                 // 1 while a room race's ride is under way

  static constexpr float rideSeconds = 10.0f;
  static constexpr float restSeconds = 25.0f;
  static constexpr float animatorSpeed = 0.5f;

  void start() override;
  void onTriggerEnter(engine::Collider& other) override;

 private:
  void boardSinglePlayer(engine::SceneObject& car);
  void boardRoomRace(engine::SceneObject& car);
  void carry(engine::SceneObject& car);
  // Switches the car's AI driver off, remembering it if it was driving.
  void stopAiDriver(engine::SceneObject& car);
  engine::Animator* animator() const;
  void startAnimator();
  // Gives every car it ever carried back its mass and its driving.
  void releaseAll(bool roomRace);
  engine::Routine ride(bool roomRace);

  // The AI drivers this bridge stopped and has not handed back yet.
  std::vector<engine::Ref<kit::AiDriver>> stoppedDrivers_;
};

}  // namespace race
