#pragma once
// The physics vocabulary that game code uses: force modes, frozen axes, layer masks, suspension
// springs, friction curves and collision meshes.

#include "platform/physics/sim/Types.h"
#include "platform/physics/sim/Wheel.h"

namespace engine {
class Transform;
}

namespace physics {

using sim::ForceMode;
using sim::Constraints;
using sim::LayerMask;
using sim::kAllLayers;
using sim::FrictionCurve;
using sim::SuspensionSpring;
using CollisionMesh = sim::TriangleMesh;

using sim::kConstraintNone;
using sim::kFreezePositionX;
using sim::kFreezePositionY;
using sim::kFreezePositionZ;
using sim::kFreezeRotationX;
using sim::kFreezeRotationY;
using sim::kFreezeRotationZ;
using sim::kFreezePosition;
using sim::kFreezeRotation;
using sim::kFreezeAll;

class PhysicsWorld;
class Rigidbody;

// Where a collider or wheel belongs: its world, the rigid body above it (null: none) and the
// parent it had when that was looked up.
struct BodyAttachment {
  PhysicsWorld* world = nullptr;
  Rigidbody* owner = nullptr;
  const engine::Transform* parent = nullptr;
};

// A member that a copied component starts without: the link to its simulation counterpart.
// Clones get their own link when they wake.
template <class T>
struct NotCopied {
  T value{};
  NotCopied() = default;
  NotCopied(const NotCopied& /*other*/) {}
  NotCopied& operator=(const NotCopied& /*other*/) { return *this; }
};

}  // namespace physics
