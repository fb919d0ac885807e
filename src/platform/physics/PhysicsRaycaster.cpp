/*
 * Turns a screen point into a world ray through the camera on the same object and returns the
 * object that was hit, or null. Without an active, enabled camera nothing is hit.
 */
#include "platform/physics/PhysicsRaycaster.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/media/Camera.h"
#include "platform/physics/Physics.h"

namespace physics {

engine::SceneObject* PhysicsRaycaster::raycast(glm::vec2 screenPoint, glm::vec2 screenSize) const {
  const auto* camera = getComponent<engine::Camera>();
  if (camera == nullptr || !camera->isActiveAndEnabled()) return nullptr;
  const engine::Ray ray = camera->screenPointToRay(screenPoint, screenSize);
  // The ray's length is capped at the camera's far clip distance, so colliders beyond it are not
  // picked.
  const auto hit = Physics::raycast(ray.origin, ray.direction, camera->farClipPlane(), eventMask, QueryTriggers::Collide);
  return hit && hit->transform != nullptr ? &hit->transform->sceneObject() : nullptr;
}

}  // namespace physics
