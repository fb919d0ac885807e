#pragma once
// A fixed pool of short-lived pieces (smoke puffs, sparks) in world space: each flies from where it
// was emitted, falls or rises with its own gravity, grows or shrinks and fades out over its life,
// then waits hidden for its next use. A fixed pool keeps a long slide or a pile-up from piling up
// scene objects: when every piece is alive the oldest is used again.
#include <vector>

#include <glm/vec3.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/media/Color.h"
#include "platform/engine/media/Material.h"
#include "platform/engine/media/Mesh.h"

namespace raceeffects {

struct ParticleLook {
  float lifeSeconds = 1.0f;
  float startSize = 0.3f;  // metres, the piece's scale at birth
  float endSize = 1.0f;    // and at the end of its life
  glm::vec3 gravity{0.0f};
  engine::Color color{1.0f};  // its alpha fades to 0 over the life
};

class Particles final : public engine::Behaviour {
 public:
  // Makes the pool's pieces (hidden) under this behaviour's object.
  void setUp(int capacity, engine::MeshPtr mesh, engine::MaterialPtr material, const ParticleLook& look);

  void emit(glm::vec3 position, glm::vec3 velocity);
  int aliveCount() const;
  // The live pieces' positions, for whoever asks where they are.
  std::vector<glm::vec3> alivePositions() const;
  const ParticleLook& look() const noexcept { return look_; }

  void update() override;

 private:
  struct Piece {
    engine::Ref<engine::SceneObject> object;
    glm::vec3 velocity{0.0f};
    float age = 0.0f;
    bool alive = false;
  };

  void pose(Piece& piece) const;

  ParticleLook look_;
  std::vector<Piece> pieces_;
  std::size_t next_ = 0;
};

}  // namespace raceeffects
