#pragma once
// The common part of the box, sphere and mesh colliders: a shape placed at `center` in the
// object's space, solid or a trigger (`isTrigger`), on the object's layer. Under a rigid body it
// becomes part of that body; otherwise it is static. A collider is built at the first physics
// step or query after it wakes, so fields set right after adding it count from the start; later
// changes to the fields, the object's placement or its layer take effect at the next step.

#include <optional>

#include <glm/vec3.hpp>

#include "platform/engine/Collider.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/sim/Shape.h"

namespace engine {
class Transform;
}

namespace physics {

class PhysicsWorld;
class Rigidbody;

class ShapeCollider : public engine::Collider {
 public:
  glm::vec3 center{0.0f};

  // The rigid body this collider is part of, or null when it is static.
  Rigidbody* attachedRigidbody() const { return link_.value.owner; }

  void onEnable() override;
  void onDisable() override;

  // The shape for the object's world scale.
  virtual sim::Geometry geometry(glm::vec3 scale) const = 0;

 private:
  friend class PhysicsWorld;

  struct Link : BodyAttachment {
    sim::Shape* shape = nullptr;
    std::optional<sim::ShapeDesc> built;
  };
  NotCopied<Link> link_;
};

}  // namespace physics
