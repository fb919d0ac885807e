#pragma once
// The networked car's state stream, written by the owner of the car's network view and read by
// every other player's copy, in this order: position (3 floats, world, metres), rotation
// (x, y, z, w), velocity (3 floats, m/s), yaw rate (the y of the angular velocity), steering,
// throttle and brake from the car's controls.
#include <optional>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/rooms/protocol/StreamBuffer.h"

namespace multiplayer {

struct CarState {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 velocity{0.0f};
  float yawRate = 0.0f;
  float steering = 0.0f;
  float throttle = 0.0f;
  bool brake = false;

  void write(rooms::StreamWriter& stream) const;
  // Nothing when the update does not hold the seven fields in order.
  static std::optional<CarState> read(rooms::StreamReader& stream);
};

}  // namespace multiplayer
