/*
 * Enabling hands the collider to the engine's physics world; disabling takes it out of the world
 * recorded in its link.
 */
#include "platform/physics/ShapeCollider.h"

#include "platform/physics/PhysicsWorld.h"

namespace physics {

void ShapeCollider::onEnable() {
  if (PhysicsWorld* world = PhysicsWorld::of(engine())) world->attach(*this);
}

void ShapeCollider::onDisable() {
  if (link_.value.world) link_.value.world->detach(*this);
}

}  // namespace physics
