#pragma once
// The right-hand curve zone: raises and lowers its own flag by the same trigger rules as
// RotateVechileSteering, but turns nothing; vehicle and smooth are kept for the scenes that set them.
#include "arcade/animation/SteeringZone.h"

namespace arcade {

class RotateVechileSteeringRight final : public SteeringZone {
 public:
  static inline bool SteeringRotate = false;

  float smooth = 1.0f;

 protected:
  void setSteering(bool on) override { SteeringRotate = on; }
};

}  // namespace arcade
