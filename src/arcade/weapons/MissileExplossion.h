#pragma once
// On the missile template: the first contact leaves an explosion, plays the explosion sound and
// removes the missile a little later; every car it strikes is brought almost to a standstill along
// the missile's heading.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace arcade {

class MissileExplossion final : public engine::Behaviour {
 public:
  static constexpr float missileSeconds = 3.0f;     // from the first contact to the missile's removal
  static constexpr float explosionSeconds = 0.3f;  // the explosion clone's life

  engine::Ref<engine::SceneObject> ExplossionTemplate;
  // The speed a struck car is left with.
  float forceamount = 2.0f;

  void awake() override;
  void onCollisionEnter(const engine::Collision& collision) override;

 private:
  void explode();
  // Belongs to the missile: a missile removed first leaves its explosion behind.
  engine::Routine removeExplosion(engine::Ref<engine::SceneObject> explosion);

  // The first contact has not been handled yet.
  bool IsOne = true;
};

}  // namespace arcade
