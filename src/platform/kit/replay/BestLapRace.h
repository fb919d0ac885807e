#pragma once
// Keeps the best lap of a single-player race's track and races it: the player's car is sampled
// every physics step; each flying lap (line to line) faster than the stored best replaces it in
// the best-lap store, and a replay car drives the best lap from each of the player's lap starts
// (the race start included). A damaged or foreign best-lap file is refused with a warning and the
// race goes on without a replay car. Does nothing in a room race.
#include <filesystem>
#include <optional>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/kit/replay/LapRecording.h"
#include "platform/kit/replay/ReplayCar.h"

namespace kit::replay {

class BestLapRace final : public engine::Behaviour {
 public:
  // Set before start: the store's folder (empty: the data folder's, none in memory-only engines)
  // and the track (empty: the handed-over track's name, else the scene's).
  std::filesystem::path folder;
  std::string track;

  ReplayCar* replayCar() const { return replayCar_.get(); }
  const std::optional<LapRecording>& best() const noexcept { return best_; }

  void start() override;
  void fixedUpdate() override;

 private:
  void lapDone();
  void startReplayCar();

  std::optional<LapRecording> best_;
  LapRecording lap_;   // the lap being driven
  bool started_ = false;
  bool finished_ = false;
  bool flying_ = false;  // the lap being driven began at the line
  int laps_ = 0;
  engine::Ref<ReplayCar> replayCar_;
};

}  // namespace kit::replay
