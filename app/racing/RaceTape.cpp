/*
 * Makes one race repeatable by seeding it, then records the player's car or drives it from a
 * recording. fromOptions settles the seed and reads the replay, beforeRace applies the seed before
 * the race opens, follow attaches to the car once, and finish reports and writes. A refused or
 * mismatched replay costs only the replay, not the race.
 */
#include "RaceTape.h"

#include <ostream>
#include <random>

#include "Options.h"
#include "platform/engine/Engine.h"
#include "platform/kit/CarController.h"
#include "platform/kit/PlayerProfile.h"
#include "platform/kit/Presets.h"
#include "platform/kit/RaceState.h"
#include "platform/kit/WorldLoading.h"
#include "platform/kit/replay/InputRecorder.h"
#include "platform/kit/replay/InputReplayer.h"

namespace app {
namespace {

// This text is stored in a recording and compared on replay, so renaming a track's preset or scene
// makes its older recordings mismatch.
std::string trackOfRace(engine::Engine& engine) {
  const kit::TrackPreset* track = kit::WorldLoading::loadingTrack();
  return track != nullptr ? track->objectName : engine.scenes().activeScene().name();
}

}  // namespace

std::unique_ptr<RaceTape> RaceTape::fromOptions(const Options& options, std::ostream& err) {
  if (!options.recordFile && !options.replayFile) return nullptr;
  std::unique_ptr<RaceTape> tape(new RaceTape());
  // One seed for the menus' choices and the race, so the recording names the race it holds.
  tape->seed_ = options.seed ? *options.seed : std::random_device{}();
  if (options.recordFile) tape->recordFile_ = *options.recordFile;
  if (options.replayFile) {
    const std::string& file = *options.replayFile;
    // Two gates: the sealed file must open, then its payload must decode. Failing either leaves
    // replay_ empty, and the seed chosen above stays.
    const kit::replay::Opened opened = kit::replay::readSealed(kit::replay::raceRecordingFile, file);
    std::optional<kit::replay::InputRecording> recording;
    if (opened.accepted()) recording = kit::replay::decodeRecording(opened.payload);
    if (recording) {
      tape->replay_ = std::move(recording);
      // The recording's seed overrides --seed: --seed 5 with a recording of seed 9 runs on 9.
      tape->seed_ = tape->replay_->seed;
    } else {
      err << "racing: the replay '" << file << "' is refused: "
          << (opened.accepted() ? "not a usable race recording: its steps are malformed" : opened.refusal)
          << "; the race goes on without it" << std::endl;
    }
  }
  return tape;
}

// Defined here because the header only forward-declares the recorder and replayer, and unique_ptr
// needs complete types to delete them.
RaceTape::~RaceTape() = default;

std::uint32_t RaceTape::seed() const { return seed_; }

void RaceTape::beforeRace(engine::Engine& engine) {
  // A first race names the player with a random number: done before the seed, so a later run
  // with a named player draws the same numbers.
  kit::PlayerProfile::nickname();
  engine.random().reseed(seed_);
  engine.time().restartFixedSteps();
}

void RaceTape::follow(engine::Engine& engine, std::ostream& err) {
  const kit::RaceState* race = kit::currentRace();
  kit::CarController* car = race != nullptr ? race->playerCar().get() : nullptr;
  // Without a race or a car the call does nothing and the next frame tries again; attached_ stops
  // a second attachment.
  if (attached_ || car == nullptr) return;
  attached_ = true;
  const std::string track = trackOfRace(engine);
  if (replay_ && replay_->track != track) {
    err << "racing: the replay was recorded on '" << replay_->track << "', this race is on '" << track
        << "'; the race goes on without it" << std::endl;
    replay_.reset();
  }
  // Moves the recording out, so the track check has to come first and replay_ is not to be read
  // afterwards.
  if (replay_) replayer_ = std::make_unique<kit::replay::InputReplayer>(*car, std::move(*replay_));
  if (!recordFile_.empty()) {
    kit::replay::InputRecording start;
    start.seed = seed_;
    start.track = track;
    recorder_ = std::make_unique<kit::replay::InputRecorder>(*car, std::move(start));
  }
}

void RaceTape::finish(std::ostream& out, std::ostream& err) {
  if (replayer_) out << "replay: played " << replayer_->played() << " of " << replayer_->total() << " steps" << std::endl;
  if (recordFile_.empty()) return;
  // Assumes failure until the file is written, so both early returns leave failed() true.
  failed_ = true;
  if (!recorder_) {
    err << "racing: the race recording is not written: the player's car never stood on the grid" << std::endl;
    return;
  }
  const kit::replay::InputRecording& recording = recorder_->recording();
  if (const auto problem = kit::replay::writeSealed(kit::replay::raceRecordingFile,
                                                    kit::replay::encodeRecording(recording), recordFile_)) {
    err << "racing: the race recording is not written: " << *problem << std::endl;
    return;
  }
  failed_ = false;
  out << "record: " << recording.steps.size() << " steps written to " << recordFile_.string() << std::endl;
}

}  // namespace app
