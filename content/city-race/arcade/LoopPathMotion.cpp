/*
 * Measures the straight pieces between neighbouring points once, then each frame turns the
 * distance driven into a place on one of them. start() has to come before update(), because the
 * lengths it stores decide both the loop's total and the piece in use. The distance driven keeps
 * growing and is wrapped only for placing, so rounds() can be worked out from it.
 */
#include "content/city-race/arcade/LoopPathMotion.h"

#include <cmath>
#include <numeric>

#include <glm/geometric.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace cityrace {

void LoopPathMotion::start() {
  segmentLengths_.clear();
  for (std::size_t i = 0; i < points.size(); ++i) {
    const engine::Transform* from = points[i].get();
    const engine::Transform* to = points[(i + 1) % points.size()].get();
    // A missing point gives its two pieces length 0, so they add nothing to the loop.
    segmentLengths_.push_back(from != nullptr && to != nullptr ? glm::distance(from->position(), to->position()) : 0.0f);
  }
  placeAt(0.0f);
}

void LoopPathMotion::update() {
  if (loopLength() <= 0.0f) return;
  travelled_ += speed * engine().time().deltaTime();
  placeAt(std::fmod(travelled_, loopLength()));
}

int LoopPathMotion::rounds() const noexcept {
  const float length = loopLength();
  return length > 0.0f ? static_cast<int>(travelled_ / length) : 0;
}

float LoopPathMotion::loopLength() const noexcept {
  return std::accumulate(segmentLengths_.begin(), segmentLengths_.end(), 0.0f);
}

void LoopPathMotion::placeAt(float distance) {
  for (std::size_t i = 0; i < segmentLengths_.size(); ++i) {
    // With pieces of 10, 20 and 30 m, 25 m leaves 15 m on the second. The last piece takes any
    // remainder.
    if (distance > segmentLengths_[i] && i + 1 < segmentLengths_.size()) {
      distance -= segmentLengths_[i];
      continue;
    }
    const engine::Transform* from = points[i].get();
    const engine::Transform* to = points[(i + 1) % points.size()].get();
    if (from == nullptr || to == nullptr || segmentLengths_[i] <= 0.0f) return;
    const glm::vec3 at = glm::mix(from->position(), to->position(), std::fmin(distance / segmentLengths_[i], 1.0f));
    transform().setPosition(at);
    transform().lookAt(to->position());
    return;
  }
}

}  // namespace cityrace
