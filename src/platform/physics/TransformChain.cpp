/*
 * Folds local placements together from the object upwards, stopping below the ancestor.
 */
#include "platform/physics/TransformChain.h"

#include "platform/engine/Transform.h"

namespace physics {

ChainPose poseRelativeTo(const engine::Transform& object, const engine::Transform* ancestor) {
  if (ancestor == nullptr) return {object.position(), object.rotation(), object.lossyScale()};
  ChainPose pose;
  for (const engine::Transform* t = &object; t != nullptr && t != ancestor; t = t->parent()) {
    pose.position = t->localRotation() * (t->localScale() * pose.position) + t->localPosition();
    pose.rotation = t->localRotation() * pose.rotation;
    pose.scale = t->localScale() * pose.scale;
  }
  // The ancestor's position and rotation stay out of the result; its scale alone is applied, so an
  // offset of 2 under a scale of 3 becomes 6.
  const glm::vec3 ancestorScale = ancestor->lossyScale();
  pose.position *= ancestorScale;
  pose.scale *= ancestorScale;
  return pose;
}

}  // namespace physics
