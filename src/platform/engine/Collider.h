#pragma once
// The engine's side of contacts. The physics layer derives its shapes from Collider, registers a
// PhysicsStepper with the engine and reports contacts through the deliver* helpers, which call the
// matching behaviour calls on a scene object.
#include <vector>

#include <glm/vec3.hpp>

#include "platform/engine/Component.h"

namespace engine {

class Collider : public Component {
 public:
  // Triggers report overlaps (onTrigger*) and do not push; solid colliders report collisions.
  bool isTrigger = false;
};

struct ContactPoint {
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};  // points from the other collider towards this object
  float separation = 0.0f;
};

// A collision as seen by one side: everything here describes the other side except the contacts.
struct Collision {
  Collider* collider = nullptr;      // the other collider
  SceneObject* sceneObject = nullptr;  // the other collider's object
  glm::vec3 impulse{0.0f};           // total impulse applied to resolve the contact
  glm::vec3 relativeVelocity{0.0f};
  std::vector<ContactPoint> contacts;
};

// Delivers to every active-and-enabled behaviour on the object; nothing when it is destroyed.
// Behaviours destroyed by an earlier call of the same delivery are skipped.
void deliverTriggerEnter(SceneObject& target, Collider& other);
void deliverTriggerStay(SceneObject& target, Collider& other);
void deliverTriggerExit(SceneObject& target, Collider& other);
void deliverCollisionEnter(SceneObject& target, const Collision& collision);

}  // namespace engine
