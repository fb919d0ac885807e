/*
 * Turns a collision into a burst from a particle pool: the closing speed sets the number of
 * sparks, and the first contact point and its normal set where they start and fly. The pool sits
 * on its own object, so onDestroy removes it along with the car's behaviour.
 */
#include "race/effects/ContactSparks.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "platform/engine/Collider.h"
#include "platform/engine/Engine.h"
#include "platform/kit/DrawnMesh.h"
#include "race/effects/PieceMeshes.h"

namespace raceeffects {
namespace {

const ParticleLook sparkLook{0.45f, 0.14f, 0.04f, {0.0f, -9.81f, 0.0f}, {1.0f, 0.78f, 0.3f, 1.0f}};
constexpr int fewestSparks = 6;
constexpr int mostSparks = 24;

const engine::MaterialPtr& sparkMaterial() {
  static const engine::MaterialPtr material = kit::plainMaterial("Spark", sparkLook.color, 0.0f);
  return material;
}

}  // namespace

int ContactSparks::sparksFor(float closingSpeed) const {
  if (closingSpeed < minSpeed) return 0;
  // At 4 m/s this gives 6, at 10 m/s 15, and from 16 m/s on 24, so the pool of 48 holds two of the
  // largest showers.
  return std::clamp(static_cast<int>(closingSpeed * 1.5f), fewestSparks, mostSparks);
}

void ContactSparks::awake() {
  engine::SceneObject& holder = engine().createObject(sceneObject().name() + " Sparks");
  sparks_ = holder.addComponent<Particles>();
  sparks_->setUp(poolSize, cubePiece(), sparkMaterial(), sparkLook);
}

void ContactSparks::onCollisionEnter(const engine::Collision& collision) {
  Particles* sparks = sparks_.get();
  if (sparks == nullptr || collision.contacts.empty()) return;
  const int count = sparksFor(glm::length(collision.relativeVelocity));
  const engine::ContactPoint& contact = collision.contacts.front();
  for (int i = 0; i < count; ++i) {
    // Away from what was struck, fanned out and thrown a little upwards.
    const glm::vec3 fan{spread_.between(-1.0f, 1.0f), spread_.between(0.2f, 1.0f), spread_.between(-1.0f, 1.0f)};
    // The fan is at most about 1.73 long, so twice a unit normal outweighs it and no spark starts
    // into the surface.
    sparks->emit(contact.point, (contact.normal * 2.0f + fan) * spread_.between(2.5f, 6.0f));
  }
}

void ContactSparks::onDestroy() {
  if (Particles* sparks = sparks_.get()) engine().destroy(sparks->sceneObject());
}

}  // namespace raceeffects
