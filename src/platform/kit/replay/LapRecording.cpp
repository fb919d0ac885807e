/*
 * Rounds a lap's poses to whole numbers and stores the signed differences between neighbours;
 * decoding adds them up again and scales them back. Both directions must start from the same zero
 * position and identity rotation, or the decoded poses would be shifted.
 */
#include "platform/kit/replay/LapRecording.h"

#include <array>
#include <cmath>

#include "platform/kit/replay/ByteStream.h"

namespace kit::replay {
namespace {

using Quantised = std::array<std::int64_t, 7>;  // x y z in millimetres, then w x y z of the rotation

// An x of 12.345 m becomes 12345; if the next pose is at 12.380 m it becomes 12380, and the stored
// difference is 35.
Quantised quantise(const Pose& pose, const Quantised& previous) {
  glm::quat q = glm::normalize(pose.rotation);
  // q and -q are the same rotation: keep the sign nearest the previous sample so deltas stay small.
  const glm::quat before(static_cast<float>(previous[3]), static_cast<float>(previous[4]),
                         static_cast<float>(previous[5]), static_cast<float>(previous[6]));
  // Only the sign of the dot product counts, so the previous sample can stay in its scaled units.
  if (glm::dot(q, before) < 0.0f) q = -q;
  return {std::llround(pose.position.x / kPositionStep), std::llround(pose.position.y / kPositionStep),
          std::llround(pose.position.z / kPositionStep), std::llround(q.w * kRotationScale),
          std::llround(q.x * kRotationScale),           std::llround(q.y * kRotationScale),
          std::llround(q.z * kRotationScale)};
}

Pose restore(const Quantised& q) {
  Pose pose;
  pose.position = glm::vec3(static_cast<float>(q[0]), static_cast<float>(q[1]), static_cast<float>(q[2])) * kPositionStep;
  // Normalising removes the scale as well as the small length error left by rounding, so there is
  // no division by kRotationScale.
  pose.rotation = glm::normalize(glm::quat(static_cast<float>(q[3]), static_cast<float>(q[4]),
                                           static_cast<float>(q[5]), static_cast<float>(q[6])));
  return pose;
}

constexpr std::int64_t kMaxComponent = 1'000'000'000;  // a kilometre in millimetres, well past any track

}  // namespace

std::string encodeLap(const LapRecording& lap) {
  ByteWriter out;
  out.text(lap.track);
  out.f32(lap.stepSeconds);
  out.varint(lap.poses.size());
  Quantised previous{0, 0, 0, static_cast<std::int64_t>(kRotationScale), 0, 0, 0};
  for (const Pose& pose : lap.poses) {
    const Quantised now = quantise(pose, previous);
    // The difference is taken between rounded values, which the decoder rebuilds exactly, so
    // rounding errors do not pile up along the lap.
    for (std::size_t i = 0; i < now.size(); ++i) out.svarint(now[i] - previous[i]);
    previous = now;
  }
  return out.bytes();
}

std::optional<LapRecording> decodeLap(std::string_view payload) {
  ByteReader in(payload);
  LapRecording lap;
  lap.track = in.text();
  lap.stepSeconds = in.f32();
  const std::uint64_t count = in.varint();
  // A pose takes at least a byte per component.
  if (in.failed() || !(lap.stepSeconds > 0.0f && lap.stepSeconds < 1.0f) || count == 0 ||
      count > payload.size() / 7) {
    // The step length test is written as a negated range so that a NaN, which fails both
    // comparisons, is refused too.
    return std::nullopt;
  }
  lap.poses.reserve(count);
  Quantised value{0, 0, 0, static_cast<std::int64_t>(kRotationScale), 0, 0, 0};
  for (std::uint64_t p = 0; p < count; ++p) {
    for (std::int64_t& component : value) {
      const std::int64_t delta = in.svarint();
      // Two components within the limit differ by at most twice the limit. Testing the difference
      // first also keeps the addition below from overflowing.
      if (delta > 2 * kMaxComponent || delta < -2 * kMaxComponent) return std::nullopt;
      component += delta;
      if (component > kMaxComponent || component < -kMaxComponent) return std::nullopt;
    }
    // A rotation of four zeros has no length and could not be normalised in restore.
    if (in.failed() || (value[3] == 0 && value[4] == 0 && value[5] == 0 && value[6] == 0)) return std::nullopt;
    lap.poses.push_back(restore(value));
  }
  if (!in.atEnd()) return std::nullopt;
  return lap;
}

}  // namespace kit::replay
