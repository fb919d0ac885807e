/*
 * Runs the race's statistics from two subscriptions: the start notification gives each car its
 * start time, and each physics step moves the statistics on and then ranks the cars. Ranking
 * compares standings first and, within one standing, that standing's own measure. Both handlers do
 * nothing once another race is registered.
 */
#include "platform/kit/RaceEntity.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/kit/CarController.h"
#include "platform/kit/RaceState.h"
#include "platform/kit/RaceStatistics.h"
#include "platform/kit/Track.h"

namespace kit {

RaceEntity::RaceEntity(RaceState& race, int laps)
    : RaceEntity(race, laps, [](CarController& car) { return std::make_unique<RaceStatistics>(car); }) {}

// Needs a current engine, and the race must already be registered: the generation is taken here,
// and a later registration would make current() false for good.
RaceEntity::RaceEntity(RaceState& race, int laps, StatisticsMaker makeStatistics)
    : race_(race),
      engine_(*engine::Engine::current()),
      generation_(raceGeneration()),
      laps_(laps),
      makeStatistics_(std::move(makeStatistics)) {
  for (const auto& ref : race.allCars()) {
    if (CarController* car = ref.get()) statistics_.push_back(makeStatistics_(*car));
  }
  fixedUpdate_ = race.fixedUpdateAction().subscribe([this] { onFixedUpdate(); });
  startRace_ = race.startRaceAction().subscribe([this] { onStartRace(); });
  // A race already under way has raised its start before the subscription above, so the cars are
  // started by hand.
  if (race.raceIsStarted()) onStartRace();
}

RaceEntity::~RaceEntity() = default;

// The generation tells a later registration even if it reuses this address; the pointer tells that
// the race was unregistered with none after it.
bool RaceEntity::current() const noexcept { return raceGeneration() == generation_ && currentRace() == &race_; }

double RaceEntity::now() const noexcept { return engine_.time().time(); }

void RaceEntity::addCar(CarController& car, bool drivenHere) {
  if (statisticsOf(car) != nullptr) return;
  car.positioning().drivenHere = drivenHere;
  statistics_.push_back(makeStatistics_(car));
  // A car joining a running race starts its clock at the moment it joins, not at the race's start.
  if (current() && race_.raceIsStarted()) statistics_.back()->start(now());
}

RaceStatistics* RaceEntity::statisticsOf(const CarController& car) const noexcept {
  for (const auto& statistics : statistics_) {
    if (statistics->car() == &car) return statistics.get();
  }
  return nullptr;
}

void RaceEntity::onStartRace() {
  if (!current()) return;
  for (const auto& statistics : statistics_) statistics->start(now());
}

void RaceEntity::stepStatistics(RaceStatistics& statistics, const Track& track, double time) {
  statistics.step(track.path(), laps_, time);
}

void RaceEntity::onFixedUpdate() {
  if (!current() || race_.inPause()) return;
  // Looked up again each step until a track is found; before that nothing is stepped or ranked.
  if (!track_) track_ = Track::find(engine_);
  const Track* track = track_.get();
  if (track == nullptr) return;
  const double time = now();
  for (const auto& statistics : statistics_) stepStatistics(*statistics, *track, time);
  rank();
}

namespace {

// Listed from first to last place: ahead() compares these values with <, so reordering them
// reorders the ranking.
enum class Standing { Reported, FinishedHere, Racing, OutOfTime };

Standing standingOf(const RaceStatistics& statistics) {
  if (const auto& report = statistics.positioning()->finishReport()) {
    return report->completed ? Standing::Reported : Standing::OutOfTime;
  }
  return statistics.finishTime() ? Standing::FinishedHere : Standing::Racing;
}

}  // namespace

bool RaceEntity::ahead(const RaceStatistics& a, const RaceStatistics& b) const {
  const Standing sa = standingOf(a), sb = standingOf(b);
  if (sa != sb) return sa < sb;
  const auto& ra = a.positioning()->finishReport();
  const auto& rb = b.positioning()->finishReport();
  switch (sa) {
    // The tie-break counts only at equal moments: (61000, 2) stands before (61000, 5), and both
    // before (61200, 1).
    case Standing::Reported: return std::pair(ra->atMs, ra->tieBreak) < std::pair(rb->atMs, rb->tieBreak);
    case Standing::FinishedHere: return *a.finishTime() < *b.finishTime();
    case Standing::Racing: return a.positioning()->progress() > b.positioning()->progress();
    case Standing::OutOfTime: return ra->tieBreak < rb->tieBreak;
  }
  return false;
}

std::vector<CarController*> RaceEntity::order() const {
  std::vector<const RaceStatistics*> present;
  for (const auto& statistics : statistics_) {
    // Also keeps standingOf() and ahead() from dereferencing a null positioning.
    if (statistics->car() != nullptr) present.push_back(statistics.get());
  }
  // Stable, so cars level on everything keep their grid order.
  std::stable_sort(present.begin(), present.end(),
                   [this](const RaceStatistics* a, const RaceStatistics* b) { return ahead(*a, *b); });
  std::vector<CarController*> cars;
  for (const RaceStatistics* statistics : present) cars.push_back(statistics->car());
  return cars;
}

void RaceEntity::rank() {
  std::vector<CarController*> cars = order();
  // Positions are written before the notification, so its handlers already read the new places.
  for (std::size_t i = 0; i < cars.size(); ++i) cars[i]->positioning().setRacePosition(static_cast<int>(i) + 1);
  if (cars == lastOrder_) return;
  lastOrder_ = std::move(cars);
  race_.ratingOfPlayersChanged().invoke();
}

}  // namespace kit
