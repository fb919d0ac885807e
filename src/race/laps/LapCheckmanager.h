#pragma once
// The half-lap checkpoint's trigger: passing it arms the next lap count at the line, and opens the
// track's first turn behind the checkpoint.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace race {

class LapCheckmanager final : public engine::Behaviour {
 public:
  // The checkpoint was passed since the last count; cleared when a checkpoint starts.
  static inline bool IsLapCompleted = false;

  engine::Ref<engine::SceneObject> firstArrow;         // direction arrow of the opening section
  engine::Ref<engine::SceneObject> FirstCollider;      // the checkpoint's own blocking collider
  engine::Ref<engine::SceneObject> FirstTurnCollider;  // the first turn's collider

  void start() override;
  void onTriggerEnter(engine::Collider& other) override;

 private:
  void arm();
};

}  // namespace race
