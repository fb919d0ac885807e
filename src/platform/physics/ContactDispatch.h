#pragma once
// Hands a step's contact events to the behaviours: trigger enter/stay/exit and collision enter,
// to the collider's object and, when it differs, to the object of its rigid body, on both sides.
// Events are copied with weak handles first, so calls may destroy anything.

#include <vector>

#include "platform/engine/Collider.h"
#include "platform/engine/Ref.h"
#include "platform/physics/sim/World.h"

namespace physics {

class Rigidbody;
class ShapeCollider;

class ContactDispatch {
 public:
  void collect(const sim::World& world);
  void deliver();

 private:
  struct Delivery {
    sim::ContactKind kind;
    sim::ContactPhase phase;
    engine::Ref<ShapeCollider> first;
    engine::Ref<ShapeCollider> second;
    glm::vec3 impulse;
    glm::vec3 relativeVelocity;
    std::vector<engine::ContactPoint> contacts;
  };

  void deliverTo(const Delivery& delivery, ShapeCollider& self, ShapeCollider& other, float towardsSelf);

  std::vector<Delivery> deliveries_;
};

}  // namespace physics
