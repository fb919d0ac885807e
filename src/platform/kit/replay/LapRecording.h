#pragma once
// One lap of a car as poses, one per physics step, and the codec of the best-lap file. Positions
// are kept to the millimetre and rotations to 1/32767 of a quaternion component, each as the
// difference from the pose before, so a step of a car at speed takes a handful of bytes.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/kit/replay/SealedFile.h"

namespace kit::replay {

struct Pose {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

struct LapRecording {
  std::string track;
  float stepSeconds = 0.02f;  // the physics step the poses were sampled at
  std::vector<Pose> poses;    // the first at the line, one per step after it
  float lapSeconds() const noexcept { return stepSeconds * static_cast<float>(poses.size()); }
};

inline constexpr FileKind bestLapFile{"RLAP", 1, "best lap"};
inline constexpr float kPositionStep = 0.001f;         // metres
inline constexpr float kRotationScale = 32767.0f;      // per quaternion component

std::string encodeLap(const LapRecording& lap);
// Nothing when the payload is malformed.
std::optional<LapRecording> decodeLap(std::string_view payload);

}  // namespace kit::replay
