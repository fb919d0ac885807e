#pragma once
// Shows a guide arrow once anything drives into its trigger.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace race {

class DirectionArrowManager final : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> firstArrow;

  void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace race
