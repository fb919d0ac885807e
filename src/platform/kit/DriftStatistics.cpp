/*
 * Turns slides into drift points and raises the score notification only when the score's whole
 * number changes.
 */
#include "platform/kit/DriftStatistics.h"

#include <cmath>

namespace kit {

float DriftStatistics::pointsFor(float speedKmh, float slipAngle, float dt) noexcept {
  if (speedKmh < kMinDriftSpeed || slipAngle < kMinDriftAngle || slipAngle > kMaxDriftAngle) return 0.0f;
  // At 60 km/h and 45 degrees for 0.02 s this gives 60 * 35 / 70 * 0.02 = 0.6 points.
  return speedKmh * (slipAngle - kMinDriftAngle) / (kMaxDriftAngle - kMinDriftAngle) * dt;
}

void DriftStatistics::score(float points) {
  if (points <= 0.0f) return;
  const int before = totalScore();
  score_ += points;
  if (totalScore() != before) totalScoreChanged_.invoke();
}

void DriftStatistics::updateScore(int value) {
  const int before = totalScore();
  score_ = static_cast<float>(value);
  if (totalScore() != before) totalScoreChanged_.invoke();
}

}  // namespace kit
