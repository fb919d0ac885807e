#pragma once
// Placement data for a moving vehicle or pedestrian along a path of points; the scenes keep it as
// configuration and nothing reads it yet, so it has no frame calls.
#include <vector>

#include <glm/vec3.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace arcade {

class VehicleAndHumanMove final : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> Player;
  std::vector<glm::vec3> Target;
  float duration = 0.0f;
  int type = 0;
  float _speed = 10.0f;
};

}  // namespace arcade
