#pragma once
// Plain values shared by the simulation core and the scene-object binding. No Bullet types here.

#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace physics::sim {

// Placement in world space, or relative to a body's origin.
struct Pose {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  friend bool operator==(const Pose&, const Pose&) = default;
};

// Layers are 0..31; a mask holds one bit per layer.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = 0xFFFFFFFFu;
inline constexpr int kLayerCount = 32;

// How a force or torque is applied, after the common four game-physics modes.
enum class ForceMode {
  Force,           // continuous, mass-dependent: acts over the next step
  Acceleration,    // continuous, ignores mass
  Impulse,         // instant, mass-dependent
  VelocityChange,  // instant, ignores mass
};

// Axes a body may not move along or turn about (world axes).
enum Constraint : std::uint8_t {
  kConstraintNone = 0,
  kFreezePositionX = 1 << 0,
  kFreezePositionY = 1 << 1,
  kFreezePositionZ = 1 << 2,
  kFreezeRotationX = 1 << 3,
  kFreezeRotationY = 1 << 4,
  kFreezeRotationZ = 1 << 5,
  kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
  kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
  kFreezeAll = kFreezePosition | kFreezeRotation,
};
using Constraints = std::uint8_t;

// Triangles in the mesh's own space; three indices per triangle.
struct TriangleMesh {
  std::vector<glm::vec3> vertices;
  std::vector<std::uint32_t> indices;
};

// Every index names a vertex and the indices form whole triangles.
bool isUsableMesh(const TriangleMesh& mesh);

struct BoxGeometry {
  glm::vec3 halfExtents{0.5f};
  friend bool operator==(const BoxGeometry&, const BoxGeometry&) = default;
};
struct SphereGeometry {
  float radius = 0.5f;
  friend bool operator==(const SphereGeometry&, const SphereGeometry&) = default;
};
// A concave mesh only collides as a static or kinematic shape; on a dynamic body it is
// replaced by its convex hull. `scale` is applied to every vertex.
struct MeshGeometry {
  std::shared_ptr<const TriangleMesh> mesh;
  bool convex = false;
  glm::vec3 scale{1.0f};
  friend bool operator==(const MeshGeometry&, const MeshGeometry&) = default;
};
using Geometry = std::variant<BoxGeometry, SphereGeometry, MeshGeometry>;

struct ShapeDesc {
  Geometry geometry;
  Pose pose;             // world pose for a static shape, body-relative for an attached one
  bool trigger = false;  // triggers report overlaps and never push
  int layer = 0;
  void* userData = nullptr;
  friend bool operator==(const ShapeDesc&, const ShapeDesc&) = default;
};

struct ContactPoint {
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};  // points towards the shape the event is addressed to
  float separation = 0.0f;
};

}  // namespace physics::sim
