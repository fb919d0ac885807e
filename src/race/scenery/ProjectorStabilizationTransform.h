#pragma once
// Keeps a projector (a car's headlight pool or shadow) level while it follows the car's heading:
// every frame it looks along the car's forward direction flattened onto the ground plane.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace kit {
class CarController;
}

namespace race {

class ProjectorStabilizationTransform final : public engine::Behaviour {
 public:
  void start() override;
  void update() override;

 private:
  engine::Ref<kit::CarController> car_;
};

}  // namespace race
