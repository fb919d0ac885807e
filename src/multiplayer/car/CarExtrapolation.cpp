/*
 * Dead-reckons a pose from one received state and its age.
 */
#include "multiplayer/car/CarExtrapolation.h"

namespace multiplayer {

CarPose extrapolate(const CarState& state, float lagSeconds) {
  const glm::quat turn = glm::angleAxis(state.yawRate * lagSeconds, glm::vec3(0.0f, 1.0f, 0.0f));
  // Multiplying turn on the right turns the car about its own up axis. With a lag of 0.2 s, a yaw
  // rate of 0.5 gives 0.1 radians and a speed of 20 moves it 4 units.
  return {state.position + state.velocity * lagSeconds, state.rotation * turn};
}

}  // namespace multiplayer
