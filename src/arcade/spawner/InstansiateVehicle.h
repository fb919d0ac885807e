#pragma once
// A one-shot spawner: when created it places one copy of its vehicle template at a fixed spot of
// the track, turned half round about the vertical axis.
#include <glm/vec3.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace arcade {

class InstansiateVehicle final : public engine::Behaviour {
 public:
  static constexpr glm::vec3 spawnPosition{-5708.0f, 4.9f, 2755.3f};

  engine::Ref<engine::SceneObject> vehicle;

  void awake() override;
};

}  // namespace arcade
