#pragma once
// The lightning bolt a weapon puts on the road: a car whose collider (under its "Colliders"
// object) touches it has the animator on its root switched on for half a second.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace arcade {

class LightBoltTrigger final : public engine::Behaviour {
 public:
  static constexpr float struckSeconds = 0.5f;

  void onTriggerEnter(engine::Collider& other) override;

 private:
  engine::Routine release();

  // The last car collider that touched the bolt.
  engine::Ref<engine::SceneObject> colVechile;
};

}  // namespace arcade
