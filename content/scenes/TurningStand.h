#pragma once
// The car chooser's turning stand: a drawn disc under the shown car that turns slowly, turning the
// car with it, so every side of the car is seen. The car keeps its physics and stands on its own
// wheels; only its heading is turned.
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace menus {
class SelectCarMenuUI;
}

namespace content {

class TurningStand final : public engine::Behaviour {
 public:
  engine::Ref<menus::SelectCarMenuUI> chooser;  // whose shown car stands on the disc
  float degreesPerSecond = 20.0f;

  void update() override;

 private:
  engine::Ref<engine::SceneObject> standing_;
  glm::quat onDisc_{1.0f, 0.0f, 0.0f, 0.0f};  // the car's rotation in the disc's axes
};

}  // namespace content
