#pragma once
// The drift regime: laps as in a race, but cars are ranked by drift score.
#include "platform/kit/RaceEntity.h"

namespace kit {

class DriftStatistics;

class DriftRaceEntity : public RaceEntity {
 public:
  explicit DriftRaceEntity(RaceState& race, int laps = kDefaultLaps);

  bool isDrift() const noexcept override { return true; }
  DriftStatistics* driftStatisticsOf(const CarController& car) const noexcept;

 protected:
  void stepStatistics(RaceStatistics& statistics, const Track& track, double now) override;
  bool ahead(const RaceStatistics& a, const RaceStatistics& b) const override;
};

}  // namespace kit
