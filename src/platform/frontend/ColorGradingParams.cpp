/*
 * Blends the grading of several volumes into one and turns the result into channel gains and a
 * contrast factor. The engine overload of blendVolumes() finds the volumes and passes them to the
 * list overload, and gradingParams() converts what comes back. Nothing is kept between calls.
 */
#include "platform/frontend/ColorGradingParams.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "platform/engine/Engine.h"

namespace frontend {

namespace {

// How far the extreme temperature or tint moves a channel.
constexpr float balanceReach = 0.25f;
// The Rec. 709 brightness weights; they add up to 1, so equal gains of 1 give a brightness of 1.
const glm::vec3 luma{0.2126f, 0.7152f, 0.0722f};

float lerp(float from, float to, float t) { return from + (to - from) * t; }

}  // namespace

// Exact comparison is enough: zero settings leave balance untouched and give a contrast of exactly
// 1.
bool GradingParams::neutral() const noexcept {
  return balance == glm::vec3(1.0f) && contrast == 1.0f;
}

engine::ColorGrading blendVolumes(const std::vector<const engine::PostProcessVolume*>& volumes) {
  engine::ColorGrading result;
  result.enabled = false;
  for (const engine::PostProcessVolume* volume : volumes) {
    if (!volume->isActiveAndEnabled() || !volume->isGlobal() || !volume->sharedProfile()) continue;
    const engine::ColorGrading& grading = volume->sharedProfile()->colorGrading;
    if (!grading.enabled) continue;
    // Order counts: contrast 40 at weight 1 followed by 0 at weight 0.5 gives 20, while the
    // reverse order gives 40.
    const float w = volume->weight();
    result.enabled = true;
    result.temperature = lerp(result.temperature, grading.temperature, w);
    result.tint = lerp(result.tint, grading.tint, w);
    result.contrast = lerp(result.contrast, grading.contrast, w);
  }
  return result;
}

engine::ColorGrading blendVolumes(const engine::Engine& engine) {
  const auto found = engine.findObjectsOfType<engine::PostProcessVolume>();
  return blendVolumes(std::vector<const engine::PostProcessVolume*>(found.begin(), found.end()));
}

GradingParams gradingParams(const engine::ColorGrading& grading) {
  GradingParams params;
  if (!grading.enabled) return params;
  const float temperature = std::clamp(grading.temperature, -100.0f, 100.0f) / 100.0f;
  const float tint = std::clamp(grading.tint, -100.0f, 100.0f) / 100.0f;
  if (temperature != 0.0f || tint != 0.0f) {
    const glm::vec3 gains{1.0f + balanceReach * temperature, 1.0f - balanceReach * tint,
                          1.0f - balanceReach * temperature};
    // Temperature 100 without tint gives gains 1.25, 1, 0.75 with brightness 1.036, so the balance
    // is about 1.206, 0.965, 0.724. The clamps keep each gain within 0.75 to 1.25, so the divisor
    // is never zero.
    params.balance = gains / glm::dot(gains, luma);
  }
  params.contrast = 1.0f + std::clamp(grading.contrast, -100.0f, 100.0f) / 100.0f;
  return params;
}

}  // namespace frontend
