/*
 * Turns the straight step that another behaviour gives the walker each frame into distance along
 * the stored corners. The step is read as the change in local z since the last placing, so the
 * work belongs in lateUpdate(), after that movement. With fewer than two corners the straight walk
 * is left alone.
 */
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
  // A speed of 1.4 and a Delay of 50 make 70 m straight; a 105 m path then gives a pace of 1.5.
  if (path != nullptr && straight > 0.0f) pace_ = path->length() / straight;
  // The path's places stand still: their world positions are read once, not every frame.
  if (path != nullptr) {
    for (const auto& point : path->points) {
      if (!point) break;
      corners_.push_back(point->position());
    }
  }
  lastStep_ = transform().localPosition().z;
}

void PathWalker::lateUpdate() {
  if (corners_.size() < 2) return;
  walked_ += (transform().localPosition().z - lastStep_) * pace_;
  placeAlong();
  // Placing changes local z too, so it is read again here; otherwise the next frame would count
  // the placing as walking.
  lastStep_ = transform().localPosition().z;
}

void PathWalker::placeAlong() {
  float left = walked_;
  for (std::size_t i = 1; i < corners_.size(); ++i) {
    const glm::vec3 from = corners_[i - 1], to = corners_[i];
    const float piece = glm::distance(from, to);
    if (left > piece && i + 1 < corners_.size()) {
      left -= piece;
      continue;
    }
    // A piece of no length counts as finished, which avoids dividing by zero.
    const float t = piece > 0.0f ? glm::min(left / piece, 1.0f) : 1.0f;
    transform().setPosition(glm::mix(from, to, t));
    transform().lookAt(to);
    return;
  }
}

}  // namespace cityrace
