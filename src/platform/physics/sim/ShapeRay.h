#pragma once
// A ray against one collision object, reported to a ray callback like Bullet's own tests do.
// Boxes and spheres (on their own or inside a body's compound) are solved exactly in closed form;
// other shapes go to Bullet. A ray that starts inside a shape does not hit it.

#include <btBulletCollisionCommon.h>

namespace physics::sim {

void rayTestObject(const btCollisionObject& object, const btVector3& from, const btVector3& to,
                   btCollisionWorld::RayResultCallback& callback);

// The entry of the segment into a box (half extents) or sphere, in the shape's own frame: the
// fraction along the segment and the outward normal there. False when it misses or starts inside.
bool rayBoxEntry(const btVector3& half, const btVector3& from, const btVector3& to, float& fraction, btVector3& normal);
bool raySphereEntry(float radius, const btVector3& from, const btVector3& to, float& fraction, btVector3& normal);

}  // namespace physics::sim
