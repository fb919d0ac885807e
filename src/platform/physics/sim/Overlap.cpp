/*
 * Decides whether two placed shapes touch, choosing the cheapest test that fits their kinds. Two
 * convex shapes go straight to GJK. A convex shape against a mesh is moved into the mesh's frame,
 * where the mesh's own tree picks the candidate triangles and each one gets a box, sphere or GJK
 * test. Exact touching counts as overlap in the box, sphere and margin comparisons.
 */
#include "platform/physics/sim/Overlap.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace physics::sim {
namespace {

bool convexOverlap(const btConvexShape& a, const btTransform& placeA, const btConvexShape& b, const btTransform& placeB) {
  btGjkEpaSolver2::sResults results;
  // Penetrating, or GJK giving up on a touch, counts as overlapping. GJK measures the shapes'
  // cores, without their margins (a sphere's core is its centre, its margin the radius), so cores
  // closer than the two margins overlap too.
  if (!btGjkEpaSolver2::Distance(&a, placeA, &b, placeB, placeB.getOrigin() - placeA.getOrigin(), results)) return true;
  // Two spheres of radius 1 and 0.5 with centres 1.4 apart have a core distance of 1.4, which is
  // within 1.5, so they overlap.
  return results.distance <= a.getMargin() + b.getMargin();
}

// A convex shape at `place` (in the mesh's frame) against one triangle of the mesh.
bool triangleOverlap(const btConvexShape& convex, const btTransform& place, const btVector3* triangle) {
  if (convex.getShapeType() == BOX_SHAPE_PROXYTYPE) {
    // In the box's frame the box is centred on the origin and aligned with the axes, which is what
    // the separating axis test assumes.
    const btTransform toBox = place.inverse();
    const btVector3 local[3] = {toBox * triangle[0], toBox * triangle[1], toBox * triangle[2]};
    return boxTriangleOverlap(static_cast<const btBoxShape&>(convex).getHalfExtentsWithMargin(), local);
  }
  const btVector3 corners[3] = {triangle[0], triangle[1], triangle[2]};
  if (convex.getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
    return sphereTriangleOverlap(static_cast<const btSphereShape&>(convex).getRadius(), place.getOrigin(), corners);
  }
  btTriangleShape face(corners[0], corners[1], corners[2]);
  // The margins are added up in convexOverlap, so Bullet's default margin on the face would make
  // the triangle thicker than it is.
  face.setMargin(0.0f);
  return convexOverlap(convex, place, face, btTransform::getIdentity());
}

struct MeshProbe : btTriangleCallback {
  MeshProbe(const btConvexShape& shape, const btTransform& at) : convex(shape), place(at) {}
  void processTriangle(btVector3* triangle, int /*part*/, int /*index*/) override {
    // The callback has no way to stop the mesh walk, so after the first hit the remaining
    // triangles are passed over without a test.
    overlaps = overlaps || triangleOverlap(convex, place, triangle);
  }
  const btConvexShape& convex;
  const btTransform& place;
  bool overlaps = false;
};

bool meshOverlap(const btConvexShape& convex, const btTransform& placeConvex, const btConcaveShape& mesh,
                 const btTransform& placeMesh) {
  // Moving the one convex shape into the mesh's frame lets the mesh be searched with a local box
  // and its triangles be used untransformed.
  const btTransform inMesh = placeMesh.inverse() * placeConvex;
  btVector3 low, high;
  convex.getAabb(inMesh, low, high);
  MeshProbe probe(convex, inMesh);
  mesh.processAllTriangles(&probe, low, high);
  return probe.overlaps;
}

// Does the triangle's projection on the axis miss the box's?
bool separatedOn(const btVector3& axis, const btVector3& half, const btVector3 (&v)[3]) {
  // An edge parallel to a box axis, or a triangle without area, gives a cross product near zero.
  // Such an axis can't separate anything, so it must not report a gap.
  if (axis.length2() < 1e-12f) return false;
  const float p0 = axis.dot(v[0]), p1 = axis.dot(v[1]), p2 = axis.dot(v[2]);
  // Half the length of the box's projection on the axis. The axis needs no normalising because
  // both sides scale alike. With half extents (1, 2, 3) and axis (0, 1, 0) the reach is 2, so a
  // triangle whose lowest y is 2.5 is separated.
  const float reach = half.x() * std::abs(axis.x()) + half.y() * std::abs(axis.y()) + half.z() * std::abs(axis.z());
  return std::min({p0, p1, p2}) > reach || std::max({p0, p1, p2}) < -reach;
}

}  // namespace

// Separating axes: the box's three, the triangle's normal, and the nine edge crossings.
bool boxTriangleOverlap(const btVector3& half, const btVector3 (&v)[3]) {
  const btVector3 edges[3] = {v[1] - v[0], v[2] - v[1], v[0] - v[2]};
  const btVector3 axes[3] = {btVector3(1, 0, 0), btVector3(0, 1, 0), btVector3(0, 0, 1)};
  for (const btVector3& axis : axes) {
    if (separatedOn(axis, half, v)) return false;
  }
  if (separatedOn(edges[0].cross(edges[1]), half, v)) return false;
  for (const btVector3& axis : axes) {
    for (const btVector3& edge : edges) {
      if (separatedOn(axis.cross(edge), half, v)) return false;
    }
  }
  return true;
}

// The point of the triangle nearest the centre, by the triangle's regions.
bool sphereTriangleOverlap(float radius, const btVector3& p, const btVector3 (&v)[3]) {
  const btVector3 &a = v[0], &b = v[1], &c = v[2];
  const btVector3 ab = b - a, ac = c - a, ap = p - a;
  const float d1 = ab.dot(ap), d2 = ac.dot(ap);
  btVector3 nearest;
  const btVector3 bp = p - b;
  const float d3 = ab.dot(bp), d4 = ac.dot(bp);
  const btVector3 cp = p - c;
  const float d5 = ab.dot(cp), d6 = ac.dot(cp);
  // Up to a common factor these are the weights of c, b and a for the centre's projection on the
  // plane. A weight at or below zero puts the projection on or beyond the opposite edge.
  const float vc = d1 * d4 - d3 * d2, vb = d5 * d2 - d1 * d6, va = d3 * d6 - d5 * d4;
  // Corners and edges must be ruled out before the last branch, whose formula holds only for a
  // projection inside the face.
  if (d1 <= 0 && d2 <= 0) {
    nearest = a;
  } else if (d3 >= 0 && d4 <= d3) {
    nearest = b;
  } else if (vc <= 0 && d1 >= 0 && d3 <= 0) {
    nearest = a + ab * (d1 / (d1 - d3));
  } else if (d6 >= 0 && d5 <= d6) {
    nearest = c;
  } else if (vb <= 0 && d2 >= 0 && d6 <= 0) {
    nearest = a + ac * (d2 / (d2 - d6));
  } else if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0) {
    nearest = b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
  } else {
    // For corners (0,0,0), (4,0,0), (0,4,0) and centre (1,1,5), va, vb and vc are 128, 64 and 64.
    // The weights of b and c are then 0.25 each and the nearest point is (1,1,0).
    const float denom = 1.0f / (va + vb + vc);
    nearest = a + ab * (vb * denom) + ac * (vc * denom);
  }
  return (p - nearest).length2() <= radius * radius;
}

bool shapesOverlap(const btCollisionShape& a, const btTransform& placeA, const btCollisionShape& b,
                   const btTransform& placeB) {
  if (a.isConvex() && b.isConvex()) {
    return convexOverlap(static_cast<const btConvexShape&>(a), placeA, static_cast<const btConvexShape&>(b), placeB);
  }
  if (a.isConvex() && b.isConcave()) {
    return meshOverlap(static_cast<const btConvexShape&>(a), placeA, static_cast<const btConcaveShape&>(b), placeB);
  }
  if (a.isConcave() && b.isConvex()) {
    return meshOverlap(static_cast<const btConvexShape&>(b), placeB, static_cast<const btConcaveShape&>(a), placeA);
  }
  // Bullet counts a compound as neither convex nor concave, so it would end here too; callers must
  // pass its children one by one.
  return false;
}

}  // namespace physics::sim
