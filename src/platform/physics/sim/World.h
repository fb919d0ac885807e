#pragma once
// The simulation: bodies, static shapes, layers, stepping, contact events and ray queries.
// Everything is deterministic for the same sequence of calls.

#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "platform/physics/sim/Body.h"
#include "platform/physics/sim/Shape.h"
#include "platform/physics/sim/Types.h"

namespace physics::sim {

enum class ContactKind { Trigger, Collision };
enum class ContactPhase { Enter, Stay, Exit };

// One pair of shapes, reported after the step in which it began, went on or ended touching.
// `first` has the lower id. Shapes removed while touching leave without an Exit.
struct ContactEvent {
  ContactKind kind = ContactKind::Collision;
  ContactPhase phase = ContactPhase::Enter;
  Shape* first = nullptr;
  Shape* second = nullptr;
  glm::vec3 impulse{0.0f};           // pushed into first's body by second during the step
  glm::vec3 relativeVelocity{0.0f};  // second's minus first's, at the contact, before the step
  std::size_t firstPoint = 0;        // into World::eventPoints(); normals point towards first
  std::size_t pointCount = 0;        // collisions only
};

struct RayQuery {
  glm::vec3 origin{0.0f};
  glm::vec3 direction{0.0f, 0.0f, 1.0f};
  float maxDistance = std::numeric_limits<float>::infinity();
  LayerMask mask = kAllLayers;
  bool hitTriggers = true;
  const Body* ignoreBody = nullptr;
};

struct RayHit {
  Shape* shape = nullptr;
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  float distance = 0.0f;
};

struct WorldImpl;

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  glm::vec3 gravity() const;
  void setGravity(const glm::vec3& gravity);

  bool layersCollide(int a, int b) const;
  void setLayersCollide(int a, int b, bool collide);

  Body& createBody(const BodyDesc& desc);
  void destroyBody(Body& body);
  const std::vector<std::unique_ptr<Body>>& bodies() const;

  Shape& createStaticShape(const ShapeDesc& desc);
  void destroyStaticShape(Shape& shape);

  void step(float dt);

  const std::vector<ContactEvent>& events() const;
  const std::vector<ContactPoint>& eventPoints() const;

  // Rays longer than 10 km are cut there. A zero direction hits nothing.
  std::optional<RayHit> raycast(const RayQuery& query) const;

  WorldImpl& impl() const { return *impl_; }

 private:
  std::unique_ptr<WorldImpl> impl_;
};

}  // namespace physics::sim
