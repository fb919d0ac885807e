#pragma once
// On a camera: pointers reach the collider seen under them through this camera (the nearest
// along the ray, triggers too), so a drag on a model in the world reaches the behaviours of the
// collider's object and of its parents.
#include "platform/engine/ui/WorldRaycaster.h"
#include "platform/physics/PhysicsTypes.h"

namespace physics {

class PhysicsRaycaster final : public engine::ui::WorldRaycaster {
 public:
  LayerMask eventMask = kAllLayers;

  engine::SceneObject* raycast(glm::vec2 screenPoint, glm::vec2 screenSize) const override;
};

}  // namespace physics
