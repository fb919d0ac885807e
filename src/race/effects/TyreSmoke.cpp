/*
 * Reads each wheel's ground contact every frame, turns its slip into a smoke thickness and feeds a
 * shared pool of puffs at a matching rate. Fractions of a puff are carried per wheel between
 * frames, so the rate does not depend on the frame rate.
 */
#include "race/effects/TyreSmoke.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/kit/CarController.h"
#include "platform/kit/DrawnMesh.h"
#include "race/effects/PieceMeshes.h"

namespace raceeffects {
namespace {

const ParticleLook smokeLook{0.9f, 0.35f, 1.6f, {0.0f, 0.6f, 0.0f}, {0.86f, 0.86f, 0.88f, 0.55f}};

const engine::MaterialPtr& puffMaterial() {
  static const engine::MaterialPtr material = kit::plainMaterial("TyreSmoke", smokeLook.color, 0.0f);
  return material;
}

}  // namespace

float TyreSmoke::thickness(const physics::WheelHit& hit, float minSlip, float fullSlip) {
  // The larger slip counts, whichever its direction or sign. With limits 0.35 and 1.2, a slip of
  // 0.775 gives 0.425 / 0.85 = 0.5.
  const float slip = std::max(std::fabs(hit.forwardSlip), std::fabs(hit.sidewaysSlip));
  if (slip <= minSlip) return 0.0f;
  return std::clamp((slip - minSlip) / std::max(fullSlip - minSlip, 1e-3f), 0.0f, 1.0f);
}

void TyreSmoke::awake() {
  car_ = getComponent<kit::CarController>();
  engine::SceneObject& holder = engine().createObject(sceneObject().name() + " TyreSmoke");
  puffs_ = holder.addComponent<Particles>();
  puffs_->setUp(poolSize, ballPiece(), puffMaterial(), smokeLook);
}

void TyreSmoke::update() {
  kit::CarController* car = car_.get();
  Particles* puffs = puffs_.get();
  if (car == nullptr || puffs == nullptr) return;
  const float dt = engine().time().deltaTime();
  owed_.resize(car->wheels.size(), 0.0f);
  for (std::size_t i = 0; i < car->wheels.size(); ++i) {
    const std::optional<physics::WheelHit> hit = car->wheelContact(static_cast<int>(i));
    const float thick = hit ? thickness(*hit, minSlip, fullSlip) : 0.0f;
    if (thick <= 0.0f) {
      // Dropped when the wheel grips or leaves the ground, so a new slide starts from nothing.
      owed_[i] = 0.0f;
      continue;
    }
    // At full slip and 60 frames a second this adds 0.4 a frame: the third frame reaches 1.2,
    // emits one puff and keeps 0.2.
    owed_[i] += thick * puffsPerSecond * dt;
    for (; owed_[i] >= 1.0f; owed_[i] -= 1.0f) {
      const glm::vec3 drift{spread_.between(-0.5f, 0.5f), spread_.between(0.3f, 0.6f), spread_.between(-0.5f, 0.5f)};
      puffs->emit(hit->point + hit->normal * 0.2f, drift);
    }
  }
}

void TyreSmoke::onDestroy() {
  if (Particles* puffs = puffs_.get()) engine().destroy(puffs->sceneObject());
}

}  // namespace raceeffects
