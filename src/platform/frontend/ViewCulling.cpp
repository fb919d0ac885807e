#include "platform/frontend/ViewCulling.h"

#include <glm/vec4.hpp>

namespace frontend {

bool mayBeSeen(const glm::mat4& viewProjection, const glm::mat4& model, const engine::Bounds& bounds) {
  const glm::mat4 toClip = viewProjection * model;
  // For each side, whether every corner so far is beyond it: -x, +x, -y, +y, -z, +z.
  bool beyond[6] = {true, true, true, true, true, true};
  for (int corner = 0; corner < 8; ++corner) {
    const glm::vec3 sign{(corner & 1) != 0 ? 1.0f : -1.0f, (corner & 2) != 0 ? 1.0f : -1.0f,
                         (corner & 4) != 0 ? 1.0f : -1.0f};
    const glm::vec4 clip = toClip * glm::vec4(bounds.center + sign * bounds.extents, 1.0f);
    beyond[0] = beyond[0] && clip.x < -clip.w;
    beyond[1] = beyond[1] && clip.x > clip.w;
    beyond[2] = beyond[2] && clip.y < -clip.w;
    beyond[3] = beyond[3] && clip.y > clip.w;
    beyond[4] = beyond[4] && clip.z < -clip.w;
    beyond[5] = beyond[5] && clip.z > clip.w;
  }
  for (const bool out : beyond) {
    if (out) return false;
  }
  return true;
}

}  // namespace frontend
