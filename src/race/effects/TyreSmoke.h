#pragma once
// Tyre smoke: puffs of grey smoke rise from every wheel whose tyre slips on the ground (a slide, a
// burnout, a locked brake), thicker as the slip grows; none while the tyres grip. The puffs live
// in the world, not on the car, so a sliding car leaves a trail behind it.
#include <optional>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/kit/Scatter.h"
#include "platform/physics/WheelCollider.h"
#include "race/effects/Particles.h"

namespace kit {
class CarController;
}

namespace raceeffects {

class TyreSmoke final : public engine::Behaviour {
 public:
  float minSlip = 0.35f;          // at or below this a tyre grips: no smoke
  float fullSlip = 1.2f;          // from this on the smoke is thickest
  float puffsPerSecond = 24.0f;   // from one wheel at full slip
  static constexpr int poolSize = 64;

  // How thick a wheel's smoke is at a slip, from 0 (none) to 1.
  static float thickness(const physics::WheelHit& hit, float minSlip, float fullSlip);

  // The pool of puffs (made when the behaviour wakes).
  const Particles* puffs() const { return puffs_.get(); }

  void awake() override;
  void update() override;
  void onDestroy() override;

 private:
  engine::Ref<kit::CarController> car_;
  engine::Ref<Particles> puffs_;
  std::vector<float> owed_;  // each wheel's puffs not yet emitted
  kit::Scatter spread_{"TyreSmoke"};  // our own numbers: smoke never draws on the race's
};

}  // namespace raceeffects
