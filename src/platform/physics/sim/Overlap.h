#pragma once
// Exact yes-or-no overlap of two shapes, for triggers: no contact points, no penetration depth,
// so a trigger lying on a large mesh costs a few triangle tests. Boxes and spheres against
// triangles have their own tests; other convex shapes use GJK. Two concave shapes never overlap.

#include <btBulletCollisionCommon.h>

namespace physics::sim {

bool shapesOverlap(const btCollisionShape& a, const btTransform& placeA, const btCollisionShape& b,
                   const btTransform& placeB);

// Triangle corners given in the convex shape's own frame.
bool boxTriangleOverlap(const btVector3& halfExtents, const btVector3 (&corners)[3]);
bool sphereTriangleOverlap(float radius, const btVector3& centre, const btVector3 (&corners)[3]);

}  // namespace physics::sim
