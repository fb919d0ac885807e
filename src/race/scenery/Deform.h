#pragma once
// Dents a mesh where it is hit hard enough: vertices near each contact point are pushed towards
// lower local coordinates, each no further than maxDeform from where it started, and the mesh
// collider takes the dented mesh. Needs a mesh filter and a mesh collider on its scene object.
#include <vector>

#include <glm/vec3.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/media/AudioClip.h"

namespace engine {
class MeshFilter;
}
namespace physics {
class MeshCollider;
}

namespace race {

class Deform final : public engine::Behaviour {
 public:
  float deformRadius = 0.2f;
  float maxDeform = 0.1f;
  float damageFalloff = 1.0f;
  float damageMultiplier = 1.0f;
  float minDamage = 1.0f;  // impulse size (N·s) a collision must exceed
  std::vector<engine::AudioClipPtr> collisionSounds;

  // Taken when it starts, in the mesh's local space.
  std::vector<glm::vec3> startingVerticies;
  std::vector<glm::vec3> meshVerticies;

  static constexpr float soundVolume = 0.5f;

  void start() override;
  void onCollisionEnter(const engine::Collision& collision) override;

 private:
  void dentAround(glm::vec3 localPoint);

  engine::Ref<engine::MeshFilter> filter_;
  engine::Ref<physics::MeshCollider> collider_;
};

}  // namespace race
