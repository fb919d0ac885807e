#pragma once
// The colour grading of the post-processing volumes, reduced to what the final pass applies: a
// white balance (per-channel gains) and a contrast factor around mid grey.
#include <vector>

#include <glm/vec3.hpp>

#include "platform/engine/media/PostProcessVolume.h"

namespace engine {
class Engine;
}

namespace frontend {

struct GradingParams {
  glm::vec3 balance{1.0f};
  float contrast = 1.0f;  // 1 leaves the picture as it is, 0 makes it flat grey
  bool neutral() const noexcept;
};

// The grading of the active, enabled, global volumes, each laid over the ones before by its weight
// (a volume of weight 0.5 moves every value half way to its own). Disabled gradings count as
// neutral.
engine::ColorGrading blendVolumes(const std::vector<const engine::PostProcessVolume*>& volumes);
engine::ColorGrading blendVolumes(const engine::Engine& engine);

// Warm temperatures raise red and lower blue, magenta tints lower green; the gains keep the
// brightness of white. Contrast -100..100 maps to a factor 0..2.
GradingParams gradingParams(const engine::ColorGrading& grading);

}  // namespace frontend
