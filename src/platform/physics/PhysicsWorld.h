#pragma once
// The physics world of one engine: create it after the engine and it registers itself as the
// engine's physics stepper (and picks up the bodies, colliders and wheels already live). Each
// fixed step it reads the scene (moved objects, changed colliders), steps the simulation, writes
// the bodies' poses back to their objects and calls the behaviours' contact calls.

#include <vector>

#include "platform/engine/PhysicsStepper.h"
#include "platform/physics/ContactDispatch.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/sim/World.h"

namespace engine {
class Component;
class Engine;
}  // namespace engine

namespace physics {

class Rigidbody;
class ShapeCollider;
class WheelCollider;

class PhysicsWorld final : public engine::PhysicsStepper {
 public:
  explicit PhysicsWorld(engine::Engine& engine);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The world registered with this engine (the current one), or null.
  static PhysicsWorld* of(engine::Engine& engine);
  static PhysicsWorld* current();

  engine::Engine& engine() const { return engine_; }
  sim::World& simulation() { return world_; }

  void step(float fixedDeltaTime) override;
  // Builds the colliders woken since the last step, so that queries see them as configured.
  void buildFreshColliders();

  // Called by the components as they become live and stop being so.
  void attach(Rigidbody& body);
  void detach(Rigidbody& body);
  void attach(ShapeCollider& collider);
  void detach(ShapeCollider& collider);
  void attach(WheelCollider& wheel);
  void detach(WheelCollider& wheel);

 private:
  Rigidbody* ownerOf(const engine::Component& component) const;
  Rigidbody* currentOwner(BodyAttachment& link, const engine::Component& part, bool recheck, bool lost) const;
  void rehomeBelow(const Rigidbody& body);
  void syncBody(Rigidbody& body);
  void resync(ShapeCollider& collider, bool recheckOwner);
  void dropShape(ShapeCollider& collider);
  void resync(WheelCollider& wheel, bool recheckOwner);
  void writeBack();

  engine::Engine& engine_;
  sim::World world_;
  std::vector<Rigidbody*> bodies_;
  std::vector<ShapeCollider*> colliders_;
  // Woken but not built yet: their fields are usually set right after they are added.
  std::vector<ShapeCollider*> fresh_;
  std::vector<WheelCollider*> wheels_;
  ContactDispatch contacts_;
};

}  // namespace physics
