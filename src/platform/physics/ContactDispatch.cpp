/*
 * Turns the simulation's contact events into behaviour calls in two stages. `collect` copies the
 * events and their points out of the world after a step, and `deliver` passes each copy to
 * `deliverTo` once per side, with the roles swapped, then empties the list.
 */
#include "platform/physics/ContactDispatch.h"

#include "platform/engine/SceneObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/ShapeCollider.h"

namespace physics {
namespace {

// The void pointer was stored from a ShapeCollider pointer when the shape was described, so it
// must be cast back to exactly that type.
ShapeCollider* colliderOf(const sim::Shape* shape) { return static_cast<ShapeCollider*>(shape->userData()); }

void deliverOne(sim::ContactKind kind, sim::ContactPhase phase, engine::SceneObject& target, ShapeCollider& other,
                const engine::Collision& collision) {
  // The phase needs no look here, since `collect` lets only Enter through for solid contacts.
  if (kind == sim::ContactKind::Collision) {
    engine::deliverCollisionEnter(target, collision);
    return;
  }
  switch (phase) {
    case sim::ContactPhase::Enter: engine::deliverTriggerEnter(target, other); break;
    case sim::ContactPhase::Stay: engine::deliverTriggerStay(target, other); break;
    case sim::ContactPhase::Exit: engine::deliverTriggerExit(target, other); break;
  }
}

}  // namespace

void ContactDispatch::collect(const sim::World& world) {
  deliveries_.clear();
  for (const sim::ContactEvent& e : world.events()) {
    // Behaviours hear only when solid contacts begin.
    if (e.kind == sim::ContactKind::Collision && e.phase != sim::ContactPhase::Enter) continue;
    Delivery d{e.kind, e.phase, colliderOf(e.first), colliderOf(e.second), e.impulse, e.relativeVelocity, {}};
    for (std::size_t i = 0; i < e.pointCount; ++i) {
      // All events share one point array: firstPoint 4 with pointCount 2 reads entries 4 and 5.
      const sim::ContactPoint& p = world.eventPoints()[e.firstPoint + i];
      d.contacts.push_back({p.point, p.normal, p.separation});
    }
    deliveries_.push_back(std::move(d));
  }
}

void ContactDispatch::deliver() {
  for (const Delivery& d : deliveries_) {
    if (d.first && d.second) deliverTo(d, *d.first, *d.second, 1.0f);
    // Tested again because handlers run for the first side may have destroyed either collider.
    if (d.first && d.second) deliverTo(d, *d.second, *d.first, -1.0f);
  }
  deliveries_.clear();
}

// Event values are seen from the first collider; the second side gets them mirrored.
void ContactDispatch::deliverTo(const Delivery& d, ShapeCollider& self, ShapeCollider& other, float towardsSelf) {
  engine::Collision collision;
  if (d.kind == sim::ContactKind::Collision) {
    collision.collider = &other;
    collision.sceneObject = &other.sceneObject();
    // An impulse of (0, 5, 0) reaches the first side as it is and the second as (0, -5, 0).
    collision.impulse = d.impulse * towardsSelf;
    collision.relativeVelocity = d.relativeVelocity * towardsSelf;
    collision.contacts = d.contacts;
    for (engine::ContactPoint& p : collision.contacts) p.normal *= towardsSelf;
  }
  engine::Ref<ShapeCollider> otherRef(other);
  engine::Ref<engine::SceneObject> bodyObject;
  // A collider on the body's own object leaves `bodyObject` empty, so that object is not called
  // twice.
  if (Rigidbody* body = self.attachedRigidbody(); body && &body->sceneObject() != &self.sceneObject()) {
    bodyObject = body->sceneObject().ref();
  }
  deliverOne(d.kind, d.phase, self.sceneObject(), other, collision);
  if (bodyObject && otherRef) deliverOne(d.kind, d.phase, *bodyObject, *otherRef, collision);
}

}  // namespace physics
