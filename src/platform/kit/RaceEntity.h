#pragma once
// The rules of a race regime and the statistics of every car. Created with the race (it reads the
// race's cars then), it follows the race's physics steps: moves each car's positioning on, finishes
// cars after the laps, ranks them and raises the race's RatingOfPlayersChanged whenever the order
// changes. Once another race has been registered it stays still.
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/kit/Action.h"

namespace engine {
class Engine;
}

namespace kit {

class CarController;
class RaceState;
class RaceStatistics;
class Track;

class RaceEntity {
 public:
  static constexpr int kDefaultLaps = 3;

  explicit RaceEntity(RaceState& race, int laps = kDefaultLaps);
  virtual ~RaceEntity();
  RaceEntity(const RaceEntity&) = delete;
  RaceEntity& operator=(const RaceEntity&) = delete;

  virtual bool isDrift() const noexcept { return false; }
  int laps() const noexcept { return laps_; }

  // A car that joins later (a networked car); one driven elsewhere only finishes by force.
  void addCar(CarController& car, bool drivenHere);
  const std::vector<std::unique_ptr<RaceStatistics>>& statistics() const noexcept { return statistics_; }
  RaceStatistics* statisticsOf(const CarController& car) const noexcept;
  // The cars in race order, first place first (cars that are gone are left out).
  std::vector<CarController*> order() const;
  double now() const noexcept;
  // Sets every car's race position by order() and tells the race when the order changed.
  void rank();

 protected:
  using StatisticsMaker = std::function<std::unique_ptr<RaceStatistics>(CarController& car)>;
  // For regimes with statistics of their own (the constructor cannot call a virtual maker).
  RaceEntity(RaceState& race, int laps, StatisticsMaker makeStatistics);

  virtual void stepStatistics(RaceStatistics& statistics, const Track& track, double now);
  // True when a should stand before b: cars with a completed finish report by its moment, then
  // cars finished here by their finish time, then cars racing by progress, then cars out of time.
  virtual bool ahead(const RaceStatistics& a, const RaceStatistics& b) const;

 private:
  bool current() const noexcept;
  void onFixedUpdate();
  void onStartRace();

  RaceState& race_;
  engine::Engine& engine_;
  unsigned generation_;
  int laps_;
  StatisticsMaker makeStatistics_;
  std::vector<std::unique_ptr<RaceStatistics>> statistics_;
  std::vector<CarController*> lastOrder_;
  engine::Ref<Track> track_;
  Subscription fixedUpdate_;
  Subscription startRace_;
};

}  // namespace kit
