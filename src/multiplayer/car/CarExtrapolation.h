#pragma once
// Where a car whose state was sent `lagSeconds` ago stands now, had it kept its velocity and yaw
// rate: the position moved by velocity × lag, the rotation turned about the up axis by yaw rate
// (radians a second) × lag.
#include "multiplayer/protocol/CarState.h"

namespace multiplayer {

struct CarPose {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

CarPose extrapolate(const CarState& state, float lagSeconds);

}  // namespace multiplayer
