/*
 * Keeps a short, time-ordered list of poses and answers where the car stands at a given moment.
 * add() admits only strictly later stamps, and at() relies on that order for its binary search and
 * for time gaps it can divide by.
 */
#include "multiplayer/car/PoseTimeline.h"

#include <algorithm>
#include <cmath>

namespace multiplayer {
namespace {

// The turn about the car's own up axis from one rotation to the next, in (-pi, pi].
float yawBetween(const glm::quat& from, const glm::quat& to) {
  glm::quat step = glm::inverse(from) * to;
  // A quaternion and its negation are the same rotation; with w at zero or above, the half angle
  // stays within a quarter turn.
  if (step.w < 0.0f) step = -step;  // the shorter way round
  return 2.0f * std::atan2(step.y, step.w);
}

}  // namespace

void PoseTimeline::add(std::int64_t sentMs, const CarPose& pose) {
  if (!poses_.empty() && sentMs <= poses_.back().sentMs) return;
  poses_.push_back({sentMs, pose});
  if (poses_.size() > Kept) poses_.pop_front();
}

CarPose PoseTimeline::at(std::int64_t momentMs) const {
  if (momentMs <= poses_.front().sentMs) return poses_.front().pose;
  const Timed& newest = poses_.back();
  if (momentMs >= newest.sentMs) {
    if (poses_.size() < 2) return newest.pose;
    const Timed& before = poses_[poses_.size() - 2];
    // Stamps strictly increase, so this is above zero.
    const float span = static_cast<float>(newest.sentMs - before.sentMs) / 1000.0f;
    CarState motion;
    motion.position = newest.pose.position;
    motion.rotation = newest.pose.rotation;
    motion.velocity = (newest.pose.position - before.pose.position) / span;
    motion.yawRate = yawBetween(before.pose.rotation, newest.pose.rotation) / span;
    // With the newest pose at 1100 and momentMs 1500, 0.4 s is cut to 0.25 s.
    const float ahead = std::min(static_cast<float>(momentMs - newest.sentMs) / 1000.0f, MaxExtrapolationSeconds);
    return extrapolate(motion, ahead);
  }
  auto later = std::upper_bound(poses_.begin(), poses_.end(), momentMs,
                                [](std::int64_t moment, const Timed& timed) { return moment < timed.sentMs; });
  // The moment lies strictly between oldest and newest here, so later is neither begin nor end.
  // Poses at 1000 and 1100 with moment 1025 give t = 0.25.
  const Timed& from = *std::prev(later);
  const float t = static_cast<float>(momentMs - from.sentMs) / static_cast<float>(later->sentMs - from.sentMs);
  return {glm::mix(from.pose.position, later->pose.position, t), glm::slerp(from.pose.rotation, later->pose.rotation, t)};
}

}  // namespace multiplayer
