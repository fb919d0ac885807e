#pragma once
// A prize box's trigger: a car driving through it shows the power reel and lets its machine spin;
// the box (this object's parent) jumps up and is hidden for the rest of the race.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace arcade {

class PrizeboxDestroy final : public engine::Behaviour {
 public:
  static constexpr float riseOnTake = 0.5f;
  static constexpr float secondsToHide = 0.2f;

  // The power reel panel (it carries the Slots machine).
  engine::Ref<engine::SceneObject> PowerReel;

  void onTriggerEnter(engine::Collider& other) override;

 private:
  engine::Routine hide(engine::Ref<engine::SceneObject> box);
};

}  // namespace arcade
