#include "race/effects/Explosion.h"

#include <map>
#include <memory>
#include <string>

#include <glm/geometric.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/media/AudioSource.h"
#include "platform/kit/DrawnMesh.h"
#include "platform/kit/Scatter.h"
#include "race/effects/Particles.h"
#include "race/effects/PieceMeshes.h"

namespace raceeffects {
namespace {

struct PieceKind {
  const char* material;
  ParticleLook look;
  int count;
  const engine::MeshPtr& (*mesh)();
};

// The renderer has only the sun, so the flash is a bright ball, too short-lived to be seen as one.
const PieceKind flash{"ExplosionFlash", {0.15f, 2.5f, 6.0f, {0.0f, 0.0f, 0.0f}, {1.0f, 0.97f, 0.85f, 0.9f}}, 1, ballPiece};
const PieceKind fire{"ExplosionFire", {0.75f, 1.2f, 5.0f, {0.0f, 2.0f, 0.0f}, {1.0f, 0.64f, 0.2f, 0.9f}}, 5, ballPiece};
const PieceKind debris{"ExplosionDebris", {1.1f, 0.22f, 0.08f, {0.0f, -9.81f, 0.0f}, {1.0f, 0.7f, 0.25f, 1.0f}}, 24, cubePiece};
const PieceKind smoke{"ExplosionSmoke", {2.8f, 1.4f, 6.5f, {0.0f, 0.7f, 0.0f}, {0.22f, 0.21f, 0.2f, 0.6f}}, 7, ballPiece};

Particles& pool(engine::SceneObject& blast, const PieceKind& kind) {
  // One material per kind, made once: the pieces' colours fade through property blocks.
  static std::map<std::string, engine::MaterialPtr> materials;
  engine::MaterialPtr& material = materials[kind.material];
  if (!material) material = kit::plainMaterial(kind.material, kind.look.color, 0.0f);
  auto& pieces = blast.addComponent<Particles>();
  pieces.setUp(kind.count, kind.mesh(), material, kind.look);
  return pieces;
}

glm::vec3 outwards(kit::Scatter& scatter, float upLow, float upHigh) {
  return glm::normalize(glm::vec3{scatter.between(-1.0f, 1.0f), scatter.between(upLow, upHigh), scatter.between(-1.0f, 1.0f)});
}

}  // namespace

float Explosion::lifeSeconds() { return smoke.look.lifeSeconds; }

void Explosion::awake() {
  const glm::vec3 at = transform().position();
  engine::SceneObject& blast = engine().createObject(blastName);
  blast.transform().setPosition(at);
  // Scattered from where it happens, not from the race's random numbers, so replays are unchanged.
  kit::Scatter scatter("Explosion " + std::to_string(at.x) + " " + std::to_string(at.y) + " " + std::to_string(at.z));

  pool(blast, flash).emit(at, glm::vec3(0.0f));
  Particles& fireBalls = pool(blast, fire);
  for (int i = 0; i < fire.count; ++i) {
    fireBalls.emit(at + 0.4f * outwards(scatter, -0.2f, 1.0f), outwards(scatter, 0.0f, 1.0f) * scatter.between(1.0f, 3.0f));
  }
  // Thrown up and out, so most of it lands well away from the blast.
  Particles& bits = pool(blast, debris);
  for (int i = 0; i < debris.count; ++i) bits.emit(at, outwards(scatter, 0.3f, 1.5f) * scatter.between(6.0f, 14.0f));
  Particles& cloud = pool(blast, smoke);
  for (int i = 0; i < smoke.count; ++i) {
    cloud.emit(at + 0.6f * outwards(scatter, 0.0f, 1.0f), outwards(scatter, 0.5f, 1.5f) * scatter.between(0.4f, 1.2f));
  }

  static const engine::AudioClipPtr bang = std::make_shared<engine::AudioClip>(soundClip, soundSeconds);
  engine::AudioSource::playClipAtPoint(engine(), bang, at);
  engine().destroy(blast, lifeSeconds());
}

}  // namespace raceeffects
