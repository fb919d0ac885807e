/*
 * Keeps a ring of pre-made scene objects and moves them by hand. setUp must run before emit has
 * any effect; emit then restarts the next slot, update ages and moves the live pieces, and pose
 * derives size and alpha from age alone.
 */
#include "race/effects/Particles.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/media/MeshRenderer.h"
#include "platform/kit/DrawnMesh.h"

namespace raceeffects {

void Particles::setUp(int capacity, engine::MeshPtr mesh, engine::MaterialPtr material, const ParticleLook& look) {
  look_ = look;
  for (int i = 0; i < capacity; ++i) {
    engine::SceneObject& object = kit::meshChild(engine(), transform(), "Piece", mesh, material);
    object.setActive(false);
    // Pieces are appended, so a second call would enlarge the pool and change the look of those
    // already in it.
    pieces_.push_back({object.ref(), {}, 0.0f, false});
  }
}

void Particles::emit(glm::vec3 position, glm::vec3 velocity) {
  // An empty pool would also make the modulo below divide by zero.
  if (pieces_.empty()) return;
  // The next slot round the ring is free or the oldest live piece.
  Piece& piece = pieces_[next_];
  // One lifetime for the whole pool means pieces expire in the order they were emitted, which
  // keeps the ring order right.
  next_ = (next_ + 1) % pieces_.size();
  engine::SceneObject* object = piece.object.get();
  if (object == nullptr) return;
  piece.velocity = velocity;
  piece.age = 0.0f;
  piece.alive = true;
  object->transform().setPosition(position);
  object->setActive(true);
  // Posed at once, or a reused piece would show its previous size and faded alpha until the next
  // update.
  pose(piece);
}

int Particles::aliveCount() const {
  return static_cast<int>(std::count_if(pieces_.begin(), pieces_.end(), [](const Piece& p) { return p.alive; }));
}

std::vector<glm::vec3> Particles::alivePositions() const {
  std::vector<glm::vec3> out;
  for (const Piece& piece : pieces_) {
    if (piece.alive && piece.object) out.push_back(piece.object->transform().position());
  }
  return out;
}

void Particles::update() {
  const float dt = engine().time().deltaTime();
  for (Piece& piece : pieces_) {
    engine::SceneObject* object = piece.object.get();
    if (!piece.alive || object == nullptr) continue;
    piece.age += dt;
    if (piece.age >= look_.lifeSeconds) {
      piece.alive = false;
      object->setActive(false);
      continue;
    }
    piece.velocity += look_.gravity * dt;
    object->transform().setPosition(object->transform().position() + piece.velocity * dt);
    pose(piece);
  }
}

void Particles::pose(Piece& piece) const {
  // The floor avoids dividing by a zero lifetime. Halfway through, a piece growing from 0.35 to
  // 1.6 is 0.975 across and has half its alpha.
  const float t = std::clamp(piece.age / std::max(look_.lifeSeconds, 1e-3f), 0.0f, 1.0f);
  engine::SceneObject& object = *piece.object;
  object.transform().setLocalScale(glm::vec3(look_.startSize + (look_.endSize - look_.startSize) * t));
  engine::Color color = look_.color;
  color.a *= 1.0f - t;
  engine::MaterialPropertyBlock block;
  block.setColor(engine::Material::colorProperty, color);
  if (auto* renderer = object.getComponent<engine::MeshRenderer>()) renderer->setPropertyBlock(block);
}

}  // namespace raceeffects
