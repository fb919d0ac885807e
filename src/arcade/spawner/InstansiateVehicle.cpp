#include "arcade/spawner/InstansiateVehicle.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/engine/Engine.h"

namespace arcade {

void InstansiateVehicle::awake() {
  if (!vehicle) return;
  // The rotation is given as the quaternion (x 0, y 180, z 0, w 0); normalised, a half turn about up.
  const glm::quat halfTurn = glm::normalize(glm::quat(0.0f, 0.0f, 180.0f, 0.0f));
  engine().instantiate(*vehicle, spawnPosition, halfTurn);
}

}  // namespace arcade
