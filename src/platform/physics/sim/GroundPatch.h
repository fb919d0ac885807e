#pragma once
// What a body's wheels may stand on this step, gathered once for all of them: the triangles of
// nearby meshes (so each wheel's ray tests a handful of triangles instead of walking each mesh's
// tree) and the other shapes nearby, which rays test as usual.

#include <optional>
#include <vector>

#include <btBulletCollisionCommon.h>

#include "platform/physics/sim/World.h"

namespace physics::sim {

class GroundPatch {
 public:
  // Everything that a ray like `filter` could hit inside the box.
  void gather(btBroadphaseInterface& broadphase, const btVector3& low, const btVector3& high, const RayQuery& filter);
  // The nearest hit of a ray that lies inside the gathered box.
  std::optional<RayHit> cast(const RayQuery& query) const;

 private:
  struct Triangle {
    btVector3 a, b, c;
    const btCollisionObject* object;
  };
  void addMesh(const btCollisionObject& object, const btVector3& low, const btVector3& high);

  std::vector<Triangle> triangles_;
  std::vector<btCollisionObject*> others_;
  std::vector<btCollisionObject*> found_;
  std::vector<btVector3> corners_;
};

}  // namespace physics::sim
