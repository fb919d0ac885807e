#pragma once
// What a body's wheels may stand on this step, gathered once for all of them: the triangles of
// nearby static meshes (so each wheel's ray tests a handful of triangles instead of walking each
// mesh's tree) and the other shapes nearby, which rays test as usual. The triangles are kept for
// a padded box around the wheels and gathered again when the wheels leave it or a static shape
// was added, moved or removed.

#include <cstdint>
#include <optional>
#include <vector>

#include <btBulletCollisionCommon.h>

#include "platform/physics/sim/World.h"

namespace physics::sim {

class GroundPatch {
 public:
  // Everything that a ray like `filter` could hit inside the box. `staticChanges` counts the
  // world's changes to static shapes.
  void gather(btBroadphaseInterface& broadphase, const btVector3& low, const btVector3& high, const RayQuery& filter,
              std::uint64_t staticChanges);
  // The nearest hit of a ray that lies inside the gathered box.
  std::optional<RayHit> cast(const RayQuery& query) const;

 private:
  struct Triangle {
    btVector3 a, b, c;
    btVector3 low, high;  // bounds, to pass over most triangles at a glance
    const btCollisionObject* object;
  };
  void addMesh(const btCollisionObject& object, const btVector3& low, const btVector3& high);

  std::vector<Triangle> triangles_;
  btVector3 keptLow_{0, 0, 0};
  btVector3 keptHigh_{-1, -1, -1};  // empty until the first gathering
  std::uint64_t keptChanges_ = 0;
  std::vector<btCollisionObject*> others_;
  std::vector<btCollisionObject*> found_;
  std::vector<btVector3> corners_;
};

}  // namespace physics::sim
