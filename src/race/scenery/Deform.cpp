/*
 * Keeps two vertex lists: the starting shape, used only to measure how far a vertex has moved, and
 * a working copy in which dents add up from hit to hit. A hard enough collision dents the working
 * copy around every contact and then writes it to the mesh once.
 */
#include "race/scenery/Deform.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "foundation/ArrayExtensions.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"
#include "platform/engine/media/AudioSource.h"
#include "platform/engine/media/MeshFilter.h"
#include "platform/physics/MeshCollider.h"

namespace race {

// A missing collider is logged but dents still reach the mesh. A missing mesh leaves both lists
// empty, so dentAround then has nothing to move.
void Deform::start() {
  filter_ = getComponent<engine::MeshFilter>();
  collider_ = getComponent<physics::MeshCollider>();
  if (!collider_) engine().log().error("Deform on \"" + name() + "\" has no mesh collider to reshape");
  // Its own copy, so a dent stays on this object and not on every user of the shared mesh.
  engine::Mesh* mesh = filter_ ? filter_->mesh() : nullptr;
  if (mesh == nullptr) {
    engine().log().error("Deform on \"" + name() + "\" has no mesh to dent");
    return;
  }
  startingVerticies = mesh->vertices();
  meshVerticies = mesh->vertices();
}

void Deform::onCollisionEnter(const engine::Collision& collision) {
  // An impulse of exactly minDamage does nothing, and the negated test also turns away a NaN.
  if (!(glm::length(collision.impulse) > minDamage)) return;
  // A random choice needs at least one sound to pick from.
  if (!collisionSounds.empty()) {
    engine::AudioSource::playClipAtPoint(engine(), foundation::ArrayExtensions::RandomChoice(collisionSounds),
                                         transform().position(), soundVolume);
  }
  // Contact points arrive in world space, while the vertex lists are in local space.
  for (const engine::ContactPoint& contact : collision.contacts) dentAround(transform().inverseTransformPoint(contact.point));

  engine::MeshFilter* filter = filter_.get();
  physics::MeshCollider* collider = collider_.get();
  if (filter == nullptr || filter->mesh() == nullptr) return;
  filter->mesh()->setVertices(meshVerticies);
  if (collider != nullptr) collider->sharedMesh = filter->sharedMesh();
}

void Deform::dentAround(glm::vec3 localPoint) {
  const std::size_t count = std::min(meshVerticies.size(), startingVerticies.size());
  for (std::size_t i = 0; i < count; ++i) {
    const glm::vec3 vertex = meshVerticies[i];
    const float distance = glm::distance(vertex, localPoint);
    const float moved = glm::distance(startingVerticies[i], vertex);
    // The distance moved is taken before this push, so a vertex already at maxDeform stays put.
    if (distance >= deformRadius || moved >= maxDeform) continue;
    const float falloff = 1.0f - (distance / deformRadius) * damageFalloff;
    // With the default settings, a vertex 0.05 from the point has a falloff of 0.75. The point
    // (0.08, 0, -0.5) then scales to (0.06, 0, -0.375) and clamps to (0.06, 0, 0), so x drops by
    // 0.06.
    const glm::vec3 push = glm::clamp(localPoint * falloff, glm::vec3(0.0f), glm::vec3(maxDeform));
    meshVerticies[i] = vertex - push * damageMultiplier;
  }
}

}  // namespace race
