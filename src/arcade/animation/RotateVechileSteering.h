#pragma once
// A steering nudge in a curve for the self-driving car: while the zone's flag is up, vehicle turns
// by smoth degrees per second about the axis opposite to this zone's up vector, read in the
// vehicle's own axes.
#include "arcade/animation/SteeringZone.h"

namespace arcade {

class RotateVechileSteering final : public SteeringZone {
 public:
  static inline bool SteeringRotate = false;

  float smoth = 1.0f;  // degrees per second

  void awake() override;
  void update() override;

 protected:
  void setSteering(bool on) override { SteeringRotate = on; }
};

}  // namespace arcade
