#include "race/scenery/ProjectorStabilizationTransform.h"

#include <glm/geometric.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"
#include "platform/kit/CarController.h"

namespace race {

void ProjectorStabilizationTransform::start() {
  car_ = sceneObject().getComponentInParent<kit::CarController>();
  if (car_) return;
  engine().log().error("CarController not found in parent");
  engine().destroy(sceneObject());
}

void ProjectorStabilizationTransform::update() {
  const kit::CarController* car = car_.get();
  if (car == nullptr) return;
  glm::vec3 heading = car->transform().forward();
  heading.y = 0.0f;
  // A car standing on its nose or tail has no heading on the ground: keep the last rotation.
  if (glm::length(heading) < 1e-4f) return;
  transform().lookAt(transform().position() + glm::normalize(heading));
}

}  // namespace race
