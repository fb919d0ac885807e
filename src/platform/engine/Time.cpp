/*
 * Advances the game and real clocks once per frame and tells how many fixed steps are due.
 */
#include "platform/engine/Time.h"

#include <algorithm>

namespace engine {

namespace {
// Frame times are sums of decimal fractions; without slack 3 x (1/60) would miss 0.05.
constexpr double kSlack = 1e-7;
}  // namespace

void Time::setFixedDeltaTime(float seconds) noexcept {
  if (seconds > 0.0f) fixedDeltaTime_ = seconds;
}

int Time::beginFrame(float realSeconds) noexcept {
  realSeconds = std::max(realSeconds, 0.0f);
  ++frameCount_;
  unscaledDeltaTime_ = realSeconds;
  unscaledTime_ += realSeconds;
  // The cap comes before the scale: a 1 s frame at scale 2 gives 2/3 s of game time.
  deltaTime_ = std::min(realSeconds, maximumDeltaTime) * timeScale_;
  time_ += deltaTime_;
  smoothDeltaTime_ = frameCount_ == 1 ? deltaTime_ : smoothDeltaTime_ + (deltaTime_ - smoothDeltaTime_) * 0.2f;
  fixedAccumulator_ += deltaTime_;
  int steps = 0;
  // With a 0.02 step, 0.05 s gives two steps and carries 0.01 over.
  while (fixedAccumulator_ + kSlack >= fixedDeltaTime_) {
    fixedAccumulator_ -= fixedDeltaTime_;
    ++steps;
  }
  // The slack can let the last step overdraw slightly.
  if (fixedAccumulator_ < 0.0) fixedAccumulator_ = 0.0;
  return steps;
}

void Time::beginFixedStep() noexcept {
  inFixedStep_ = true;
  fixedTime_ += fixedDeltaTime_;
}

}  // namespace engine
