#pragma once
// The cars on the garage's turntable ride it: every physics step each car is turned about the
// turntable's axis by as much as the turntable turned since the last one. The cars keep their own
// physics (they stand on the stand on their wheels), so they are carried rather than parented.
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace engine {
class SceneObject;
}

namespace content {

class TurntableRide final : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::SceneObject>> cars;

  void start() override;
  void fixedUpdate() override;

 private:
  glm::quat last_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace content
