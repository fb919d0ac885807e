#pragma once
// An oil spill dropped by a weapon: a car that drives into it is spun for half a second, by a
// yaw step each frame that grows with the car's heading; the spill removes itself 20 seconds
// after it was dropped.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace arcade {

class OilSpillManager final : public engine::Behaviour {
 public:
  static constexpr float lifeSeconds = 20.0f;
  static constexpr float spinSeconds = 0.5f;
  static constexpr float yawFactor = 50.0f;

  // Spinning the remembered car now.
  bool OilBool = false;

  void awake() override;
  void onTriggerEnter(engine::Collider& other) override;
  void update() override;

 private:
  engine::Routine spinTimer();

  // The last car collider that entered.
  engine::Ref<engine::SceneObject> collideVechile;
};

}  // namespace arcade
