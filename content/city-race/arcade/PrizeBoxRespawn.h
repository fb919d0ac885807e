#pragma once
// Brings a taken prize box back: once the box has been hidden for `seconds`, it is shown again at
// the place it was taken from. Sits on the box's place, which stays active while the box is gone.
#include <glm/vec3.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace cityrace {

class PrizeBoxRespawn final : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> box;
  float seconds = 10.0f;

  void start() override;
  void update() override;

 private:
  glm::vec3 restPosition_{0.0f};
  float hiddenFor_ = 0.0f;
};

}  // namespace cityrace
