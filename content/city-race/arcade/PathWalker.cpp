#include "content/city-race/arcade/PathWalker.h"

#include <glm/geometric.hpp>

#include "arcade/animation/CharacterMovement.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"

namespace cityrace {
namespace {

const PedestrianPath* pathOf(const engine::Transform& walker) {
  const engine::Transform* spawn = walker.parent();
  return spawn != nullptr ? spawn->sceneObject().getComponent<PedestrianPath>() : nullptr;
}

}  // namespace

float PedestrianPath::length() const {
  float total = 0.0f;
  for (std::size_t i = 1; i < points.size(); ++i) {
    if (points[i - 1] && points[i]) total += glm::distance(points[i - 1]->position(), points[i]->position());
  }
  return total;
}

void PathWalker::start() {
  const PedestrianPath* path = pathOf(transform());
  const auto* movement = getComponent<arcade::CharacterMovement>();
  const float straight = movement != nullptr ? movement->_speed * movement->Delay : 0.0f;
  if (path != nullptr && straight > 0.0f) pace_ = path->length() / straight;
  lastStep_ = transform().localPosition().z;
}

void PathWalker::lateUpdate() {
  const PedestrianPath* path = pathOf(transform());
  if (path == nullptr || path->points.size() < 2) return;
  walked_ += (transform().localPosition().z - lastStep_) * pace_;
  placeAlong(*path);
  lastStep_ = transform().localPosition().z;
}

void PathWalker::placeAlong(const PedestrianPath& path) {
  float left = walked_;
  for (std::size_t i = 1; i < path.points.size(); ++i) {
    const engine::Transform* from = path.points[i - 1].get();
    const engine::Transform* to = path.points[i].get();
    if (from == nullptr || to == nullptr) return;
    const float piece = glm::distance(from->position(), to->position());
    if (left > piece && i + 1 < path.points.size()) {
      left -= piece;
      continue;
    }
    const float t = piece > 0.0f ? glm::min(left / piece, 1.0f) : 1.0f;
    transform().setPosition(glm::mix(from->position(), to->position(), t));
    transform().lookAt(to->position());
    return;
  }
}

}  // namespace cityrace
