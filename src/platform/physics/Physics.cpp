/*
 * Forwards static calls to the physics world of the current engine, looked up afresh on each call.
 * Without a world the setters do nothing and the getters answer with defaults.
 */
#include "platform/physics/Physics.h"

#include "platform/engine/SceneObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/ShapeCollider.h"

namespace physics {

std::optional<RaycastHit> Physics::raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                           LayerMask layerMask, QueryTriggers triggers) {
  PhysicsWorld* world = PhysicsWorld::current();
  if (!world) return std::nullopt;
  // Colliders attached since the last step have no shape yet, and the ray would pass through them.
  world->buildFreshColliders();
  sim::RayQuery query;
  query.origin = origin;
  query.direction = direction;
  query.maxDistance = maxDistance;
  query.mask = layerMask;
  query.hitTriggers = triggers == QueryTriggers::Collide;
  const std::optional<sim::RayHit> hit = world->simulation().raycast(query);
  if (!hit) return std::nullopt;
  // The shape carries the collider it was built from, which leads back to the body and the object.
  auto* collider = static_cast<ShapeCollider*>(hit->shape->userData());
  return RaycastHit{hit->point, hit->normal, hit->distance, collider, collider->attachedRigidbody(),
                    &collider->transform()};
}

glm::vec3 Physics::gravity() {
  PhysicsWorld* world = PhysicsWorld::current();
  return world ? world->simulation().gravity() : glm::vec3(0.0f, -9.81f, 0.0f);
}

void Physics::setGravity(glm::vec3 gravity) {
  if (PhysicsWorld* world = PhysicsWorld::current()) world->simulation().setGravity(gravity);
}

void Physics::ignoreLayerCollision(int layerA, int layerB, bool ignore) {
  // The simulation stores which layers collide, the opposite of ignoring, hence the negation here
  // and in the getter.
  if (PhysicsWorld* world = PhysicsWorld::current()) world->simulation().setLayersCollide(layerA, layerB, !ignore);
}

bool Physics::getIgnoreLayerCollision(int layerA, int layerB) {
  PhysicsWorld* world = PhysicsWorld::current();
  return world && !world->simulation().layersCollide(layerA, layerB);
}

}  // namespace physics
