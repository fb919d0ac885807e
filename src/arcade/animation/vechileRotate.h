#pragma once
// A roadside car that spins once when the player passes: the player's collider entering this
// trigger starts the spin (5 degrees about the car's own y axis every frame); two seconds later
// the spin stops and the trigger's scene object is hidden, so it never fires again.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace arcade {

class vechileRotate final : public engine::Behaviour {
 public:
  static constexpr float degreesPerFrame = 5.0f;
  static constexpr float spinSeconds = 2.0f;

  engine::Ref<engine::SceneObject> vechile;
  bool Isrotate = false;

  void awake() override;
  void onTriggerEnter(engine::Collider& other) override;
  void update() override;

 private:
  void endSpin();
};

}  // namespace arcade
