/*
 * Adds drift scoring to the lap race: each physics step earns points from speed and slip angle,
 * and the total decides who is ahead. The factory given to RaceEntity makes DriftStatistics, which
 * is what the static casts in the other methods rely on.
 */
#include "platform/kit/DriftRaceEntity.h"

#include "platform/engine/Engine.h"
#include "platform/kit/CarController.h"
#include "platform/kit/DriftStatistics.h"
#include "platform/kit/RaceState.h"

namespace kit {

DriftRaceEntity::DriftRaceEntity(RaceState& race, int laps)
    : RaceEntity(race, laps, [](CarController& car) { return std::make_unique<DriftStatistics>(car); }) {}

DriftStatistics* DriftRaceEntity::driftStatisticsOf(const CarController& car) const noexcept {
  return static_cast<DriftStatistics*>(statisticsOf(car));
}

void DriftRaceEntity::stepStatistics(RaceStatistics& statistics, const Track& track, double time) {
  // The base step goes first, so a finish time it sets already stops the scoring below.
  RaceEntity::stepStatistics(statistics, track, time);
  CarController* car = statistics.car();
  // Finished cars and cars driven on other devices (they report their score) score nothing here.
  if (car == nullptr || statistics.finishTime() || !car->positioning().drivenHere || raceHoldsCars()) return;
  const float dt = car->engine().time().fixedDeltaTime();
  static_cast<DriftStatistics&>(statistics).score(DriftStatistics::pointsFor(car->speedKmh(), car->slipAngle(), dt));
}

bool DriftRaceEntity::ahead(const RaceStatistics& a, const RaceStatistics& b) const {
  // Strictly greater, so of two cars with equal scores neither is ahead of the other.
  return static_cast<const DriftStatistics&>(a).totalScore() > static_cast<const DriftStatistics&>(b).totalScore();
}

}  // namespace kit
