#pragma once
// Where one car stands in the race: its progress along the circuit, the laps it has completed,
// its race position and whether it has finished. The race entity's statistics move it on every
// physics step; finishing (normally or by force) happens once.
#include <cstdint>
#include <optional>

#include <glm/vec3.hpp>

#include "platform/engine/Ref.h"
#include "platform/kit/Action.h"

namespace kit {

class CarController;
class TrackPath;

// A room race's result for one car as its owner's device decided it, the same on every device:
// the race ranks and shows the car by it rather than by when this device heard of the finish.
struct FinishReport {
  bool completed = true;     // false: the end-of-race countdown ran out before the car finished
  std::int64_t atMs = 0;     // the moment, on the clock every device of the room shares
  float raceSeconds = 0.0f;  // the race time the owner measured (completed cars)
  int tieBreak = 0;          // orders cars level on everything else the same way everywhere
};

class CarPositioning {
 public:
  // How far (in path segments) a car may get between two steps before it is looked up afresh.
  static constexpr int kFollowWindow = 4;

  // Places the car on the circuit: progress is negative behind the start/finish line.
  void begin(const TrackPath& path, glm::vec3 position);
  // Follows the car from its last place; returns the laps completed by this move (0 mostly).
  int follow(const TrackPath& path, glm::vec3 position);
  // After the car was put somewhere else (a reset): keeps its progress, finds its new place.
  void relocate(const TrackPath& path, glm::vec3 position);

  bool tracking() const noexcept { return tracking_; }
  float progress() const noexcept { return progress_; }      // metres since the line, over all laps
  float lapDistance() const noexcept { return lastDistance_; }  // metres along the loop
  int segment() const noexcept { return segment_; }
  int lapsCompleted() const noexcept { return lapsCompleted_; }
  float lateral() const noexcept { return lateral_; }  // offset from the centre line, + right

  int racePosition() const noexcept { return racePosition_; }
  void setRacePosition(int position) noexcept { racePosition_ = position; }

  bool isFinished() const noexcept { return finished_; }
  // Raised once when the car finishes; subscribers take its finish time.
  Action& finishRaceAction() noexcept { return finishRace_; }
  // The normal finish: the flag, the finish action, and for the race's player car the game's
  // end (a single race) or the room's finish event (a room race).
  void finishRace();
  // The car counts as finished from now on; a car driven on this device finishes normally.
  void forceFinish();

  // The first report stands: the owner sends one result.
  void setFinishReport(const FinishReport& report) {
    if (!report_) report_ = report;
  }
  const std::optional<FinishReport>& finishReport() const noexcept { return report_; }
  // Finished, and not by a report that the car ran out of time.
  bool completedRace() const noexcept { return finished_ && (!report_ || report_->completed); }

  // Cars of other players in a room are moved by their owners' devices, not driven here.
  bool drivenHere = true;
  engine::Ref<CarController> car;

 private:
  bool tracking_ = false;
  bool finished_ = false;
  float progress_ = 0.0f;
  float lastDistance_ = 0.0f;
  float lateral_ = 0.0f;
  int segment_ = 0;
  int lapsCompleted_ = 0;
  int racePosition_ = 0;
  std::optional<FinishReport> report_;
  Action finishRace_;
};

}  // namespace kit
