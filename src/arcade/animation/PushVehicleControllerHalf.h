#pragma once
// A push zone: when the player's collider enters the trigger, the car's root (the collider's
// grandparent) gets an acceleration of forceamount along the world's z axis, whatever its mass.
#include "platform/engine/Behaviour.h"

namespace arcade {

class PushVehicleControllerHalf final : public engine::Behaviour {
 public:
  int forceamount = 1;

  void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace arcade
