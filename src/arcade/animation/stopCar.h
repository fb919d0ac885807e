#pragma once
// A button that stops car dead: pressing it sets the car's rigid-body velocity to zero.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace arcade {

class stopCar final : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> car;

  void onPointerDown(const engine::PointerEvent& event) override;
};

}  // namespace arcade
