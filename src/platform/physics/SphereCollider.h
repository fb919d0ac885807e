#pragma once
// A sphere of `radius` around `center`; the largest axis of the object's scale sizes it.

#include "platform/physics/ShapeCollider.h"

namespace physics {

class SphereCollider : public ShapeCollider {
 public:
  float radius = 0.5f;

  sim::Geometry geometry(glm::vec3 scale) const override;
};

}  // namespace physics
