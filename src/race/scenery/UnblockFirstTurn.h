#pragma once
// Opens the track's first turn the first time anything drives into its trigger, and on every entry
// points the guide arrows past the opening section.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace race {

class UnblockFirstTurn final : public engine::Behaviour {
 public:
  static inline bool IsBlocker = false;  // the first turn is still closed

  engine::Ref<engine::SceneObject> blocker;
  engine::Ref<engine::SceneObject> firstturnCollider;
  engine::Ref<engine::SceneObject> firstCollider;
  engine::Ref<engine::SceneObject> FirstBlockerCol;
  engine::Ref<engine::SceneObject> LastArrow;
  engine::Ref<engine::SceneObject> FirstRightBlocked;
  engine::Ref<engine::SceneObject> StartUTurn;

  void start() override;
  void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace race
