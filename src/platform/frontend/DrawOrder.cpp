#include "platform/frontend/DrawOrder.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace frontend {

void sortOpaqueNearestFirst(const std::vector<MeshDraw>& draws, glm::vec3 eye, std::vector<std::size_t>& order) {
  const auto firstTransparent =
      std::partition_point(order.begin(), order.end(), [&draws](std::size_t i) { return !draws[i].transparent(); });
  auto distance = [&](std::size_t i) {
    const MeshDraw& d = draws[i];
    const glm::vec3 centre{d.model * glm::vec4(d.mesh->bounds().center, 1.0f)};
    const glm::vec3 offset = centre - eye;
    return glm::dot(offset, offset);
  };
  // Ties go by index, which keeps them in frame order without the buffer a stable sort allocates.
  std::sort(order.begin(), firstTransparent, [&](std::size_t a, std::size_t b) {
    const float da = distance(a);
    const float db = distance(b);
    return da != db ? da < db : a < b;
  });
}

}  // namespace frontend
