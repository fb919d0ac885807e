#pragma once
// Sparks on contact: when the car's body strikes something (another car, a wall, a post) hard
// enough, a shower of sparks flies from the point of contact, more of them the harder the blow.
// Soft touches, such as resting against a kerb, throw none.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/kit/Scatter.h"
#include "race/effects/Particles.h"

namespace raceeffects {

class ContactSparks final : public engine::Behaviour {
 public:
  float minSpeed = 4.0f;  // m/s of closing speed below which a contact throws no sparks
  static constexpr int poolSize = 48;

  // Sparks thrown by a contact at this closing speed (0 below minSpeed).
  int sparksFor(float closingSpeed) const;

  const Particles* sparks() const { return sparks_.get(); }

  void awake() override;
  void onCollisionEnter(const engine::Collision& collision) override;
  void onDestroy() override;

 private:
  engine::Ref<Particles> sparks_;
  kit::Scatter spread_{"ContactSparks"};
};

}  // namespace raceeffects
