/*
 * Handles a missile's contacts. The first one runs explode, which leaves the effect, plays the
 * sound and schedules the missile's removal; contacts after it skip that step but still slow the
 * cars they touch. IsOne separates the two cases.
 */
#include "arcade/weapons/MissileExplossion.h"

#include "foundation/SceneObjectNames.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Engine.h"
#include "platform/engine/media/AudioSource.h"
#include "platform/physics/Rigidbody.h"

namespace arcade {
namespace {

constexpr const char* explosionSound = "AudioSource";

}  // namespace

void MissileExplossion::awake() { IsOne = true; }

void MissileExplossion::onCollisionEnter(const engine::Collision& collision) {
  if (IsOne) explode();
  // A car's solid colliders are on its parts; the tag is on the car, the object with the rigid body.
  const engine::SceneObject* struck = collision.sceneObject;
  auto* body = struck != nullptr ? struck->getComponentInParent<physics::Rigidbody>() : nullptr;
  if (body == nullptr || !body->sceneObject().compareTag(foundation::tags::Collider)) return;
  // Replaces the velocity instead of adding to it: with forceamount at 2, a car doing 40 leaves at
  // 2 along the missile's forward axis.
  body->setVelocity(transform().forward() * forceamount);
}

void MissileExplossion::explode() {
  if (const engine::SceneObject* effect = ExplossionTemplate.get()) {
    engine::SceneObject& explosion = engine().instantiate(*effect, transform().position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    startRoutine(removeExplosion(explosion.ref()));
  }
  // The sound plays on a scene object found by name, so it does not depend on the missile staying
  // alive.
  if (engine::SceneObject* speaker = engine().find(explosionSound)) {
    if (auto* sound = speaker->getComponent<engine::AudioSource>()) sound->play();
  }
  engine().destroy(sceneObject(), missileSeconds);
  IsOne = false;
}

engine::Routine MissileExplossion::removeExplosion(engine::Ref<engine::SceneObject> explosion) {
  co_await engine::WaitForSeconds{explosionSeconds};
  if (engine::SceneObject* present = explosion.get()) engine().destroy(*present);
}

}  // namespace arcade
