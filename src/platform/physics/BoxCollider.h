#pragma once
// A box of `size` (edge lengths in the object's space) around `center`.

#include "platform/physics/ShapeCollider.h"

namespace physics {

class BoxCollider : public ShapeCollider {
 public:
  glm::vec3 size{1.0f};

  sim::Geometry geometry(glm::vec3 scale) const override;
};

}  // namespace physics
