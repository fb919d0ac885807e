/*
 * Finds one scale and offset that centre ground points in a square, then maps ground positions to
 * pixels with them.
 */
#include "platform/kit/MapFit.h"

#include <algorithm>

#include <glm/common.hpp>

namespace kit {

MapFit MapFit::around(const std::vector<glm::vec2>& ground, float side, float margin) {
  MapFit fit;
  fit.side_ = side;
  if (ground.empty()) {
    fit.offset_ = glm::vec2(side * 0.5f);
    return fit;
  }
  glm::vec2 lo = ground.front();
  glm::vec2 hi = ground.front();
  for (const glm::vec2& p : ground) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  const glm::vec2 extent = hi - lo;
  fit.low_ = lo;
  // The longer extent sets the scale, with a floor against dividing by zero: 200 by 100 in side
  // 100, margin 10, gives scale 0.4 and offsets 10 and 30.
  fit.scale_ = (side - 2.0f * margin) / std::max({extent.x, extent.y, 1e-3f});
  fit.offset_ = glm::vec2(side) * 0.5f - extent * fit.scale_ * 0.5f;
  return fit;
}

std::vector<glm::vec2> MapFit::groundOf(const std::vector<glm::vec3>& points) {
  std::vector<glm::vec2> out;
  out.reserve(points.size());
  for (const glm::vec3& p : points) out.push_back({p.x, p.z});
  return out;
}

glm::vec2 MapFit::pixelAt(glm::vec2 ground) const {
  return {offset_.x + (ground.x - low_.x) * scale_, side_ - offset_.y - (ground.y - low_.y) * scale_};
}

}  // namespace kit
