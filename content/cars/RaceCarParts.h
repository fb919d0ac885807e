#pragma once
// The parts a garage car's race template carries beyond the kit's car, each built in a file of its
// own: the children the car spawner and the weapons find by index, the extras, the weapons' parts,
// the sounds and the look.
#include <vector>

#include <glm/vec3.hpp>

#include "platform/engine/media/Mesh.h"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine
namespace kit {
struct CarData;
}

namespace garagecars {

// The car's body box in its root's space; the extras and the power-ups are placed around it.
struct CarEnvelope {
  glm::vec3 min{0.0f};
  glm::vec3 max{0.0f};

  glm::vec3 size() const { return max - min; }
  float width() const { return max.x - min.x; }
};
CarEnvelope envelopeOf(const kit::CarData& car);

// Children 0 to 5 of the root, in this order: the spawner shows 0, 1 and 3 for the extras fitted in
// the garage and 2 while the player looks back; the lightning's trigger finds the car through the
// colliders under 4; the weapons hang the idle bolt under 5.
enum HolderChild : int { rampChild = 0, bumperChild, lookBackChild, gunChild, collidersChild, boltHolderChild };
struct CarHolders {
  engine::SceneObject* ramps = nullptr;       // hidden until a ramp is fitted
  engine::SceneObject* bumpers = nullptr;     // hidden until a bumper is fitted
  engine::SceneObject* lookBack = nullptr;    // the look-back camera, hidden
  engine::SceneObject* gun = nullptr;         // hidden until the gun is fitted
  engine::SceneObject* colliders = nullptr;   // "Colliders": triggers tagged "Player"
  engine::SceneObject* boltHolder = nullptr;
};
CarHolders addHolders(engine::Engine& engine, engine::SceneObject& root, const CarEnvelope& envelope);

// The three ramp and three bumper variants in their holders, the gun, and the extras behaviour on
// the root that switches the variants.
void addExtras(engine::Engine& engine, engine::SceneObject& root, const CarHolders& holders,
               const CarEnvelope& envelope);

// The weapons' behaviour (disabled) with its parts: muzzle, shots, idle bolt, shield, nitrous
// flame, ghost look (drawn with `ghostMesh`), the oil spill model, and the parts of the normal look
// that ghost mode hides.
void addWeapons(engine::Engine& engine, engine::SceneObject& root, const CarHolders& holders,
                const CarEnvelope& envelope, engine::MeshPtr ghostMesh,
                const std::vector<engine::SceneObject*>& normalLook);

// The engine and tyre-slip sources and the car's sound behaviour.
void addSounds(engine::Engine& engine, engine::SceneObject& root);

// The trigger below the body that steadies the car when it lands on the ground.
void addLandingSensor(engine::Engine& engine, engine::SceneObject& root, const CarEnvelope& envelope);

// Crash dents on the car's physics shell, shown by its drawn paint; after the look is drawn.
void addDents(engine::SceneObject& root, const kit::CarData& car);

// A shadow that needs no shadows: a dark oval under the car, level whatever the car's roll and
// turned with its heading, shown only while the quality level draws no shadows (the race's ground
// shadow is drawn then instead).
void addShadowStandIn(engine::Engine& engine, engine::SceneObject& root, const CarEnvelope& envelope);

}  // namespace garagecars
