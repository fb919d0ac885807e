#pragma once
// A car's statistics in a drift race: besides the race's, a drift score that grows while the car
// slides sideways at speed, with a notification whenever its whole number changes.
#include "platform/kit/Action.h"
#include "platform/kit/RaceStatistics.h"

namespace kit {

class DriftStatistics : public RaceStatistics {
 public:
  // A slide counts between these slip angles (degrees) above this speed (km/h).
  static constexpr float kMinDriftAngle = 10.0f;
  static constexpr float kMaxDriftAngle = 80.0f;
  static constexpr float kMinDriftSpeed = 30.0f;

  using RaceStatistics::RaceStatistics;

  int totalScore() const noexcept { return static_cast<int>(score_); }
  // A networked car's owner reports its score.
  void updateScore(int score);
  Action& totalScoreChanged() noexcept { return totalScoreChanged_; }

  // Points for one step of driving: speed (km/h) times the share of the drift angle range.
  static float pointsFor(float speedKmh, float slipAngle, float dt) noexcept;
  void score(float points);

 private:
  float score_ = 0.0f;
  Action totalScoreChanged_;
};

}  // namespace kit
