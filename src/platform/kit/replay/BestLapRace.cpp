/*
 * Samples the player's car into lap_ on each physics step until the lap count rises, when
 * lapDone() judges the lap and begins the next. best_ is both the time to beat and the lap given
 * to the replay car. start() has to settle the track and the stored best first.
 */
#include "platform/kit/replay/BestLapRace.h"

#include <cstdio>

#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/kit/CarController.h"
#include "platform/kit/Presets.h"
#include "platform/kit/RaceState.h"
#include "platform/kit/WorldLoading.h"
#include "platform/kit/replay/BestLapStore.h"

namespace kit::replay {
namespace {

std::string seconds(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f s", static_cast<double>(value));
  return text;
}

}  // namespace

void BestLapRace::start() {
  const RaceState* race = currentRace();
  if (race == nullptr || race->isRoomRace()) {
    setEnabled(false);
    return;
  }
  if (track.empty()) {
    const TrackPreset* handedOver = WorldLoading::loadingTrack();
    track = handedOver != nullptr ? handedOver->objectName : sceneObject().scene().name();
  }
  if (folder.empty()) folder = BestLapStore::folderIn(engine().preferences().file().parent_path());
  lap_.track = track;
  lap_.stepSeconds = engine().time().fixedDeltaTime();
  // Without a folder the best lap lives in memory for this race only.
  if (folder.empty()) return;
  BestLapStore::Loaded loaded = BestLapStore(folder).load(track);
  if (!loaded.refusal.empty()) {
    engine().log().warning("best lap of '" + track + "' refused: " + loaded.refusal +
                           "; the race goes on without a replay car");
  }
  best_ = std::move(loaded.lap);
}

void BestLapRace::fixedUpdate() {
  const RaceState* race = currentRace();
  CarController* car = race != nullptr ? race->playerCar().get() : nullptr;
  // Steps in which the cars are held are not sampled, so the replay car sets off with the player's
  // release.
  if (car == nullptr || finished_ || raceHoldsCars()) return;
  const CarPositioning& place = car->positioning();
  if (!started_) {
    started_ = true;
    laps_ = place.lapsCompleted();
    startReplayCar();
  }
  if (place.lapsCompleted() > laps_) {
    laps_ = place.lapsCompleted();
    // Set before lapDone(), which reads it to decide whether to send the replay car off again.
    finished_ = place.isFinished();
    lapDone();
    if (finished_) return;
  }
  // lapDone() has just emptied the poses on a crossing, so that step's pose opens the new lap.
  lap_.poses.push_back({car->transform().position(), car->transform().rotation()});
}

void BestLapRace::lapDone() {
  // The stretch from the standing start never counts, and an equal time keeps the older lap.
  const bool faster = flying_ && (!best_ || lap_.lapSeconds() < best_->lapSeconds());
  if (faster) {
    best_ = lap_;
    if (!folder.empty()) {
      if (const auto problem = BestLapStore(folder).save(*best_)) {
        engine().log().warning("best lap of '" + track + "' not kept: " + *problem);
      } else {
        engine().log().info("best lap of '" + track + "': " + seconds(best_->lapSeconds()));
      }
    }
  }
  flying_ = true;
  lap_.poses.clear();
  if (!finished_) startReplayCar();
}

void BestLapRace::startReplayCar() {
  if (!best_) return;
  ReplayCar* replay = replayCar_.get();
  if (replay == nullptr) {
    const RaceState* race = currentRace();
    const CarController* car = race != nullptr ? race->playerCar().get() : nullptr;
    if (car == nullptr) return;
    replay = &ReplayCar::makeLike(*car, *best_);
    replayCar_ = replay;
    engine().log().info("a replay car drives the best lap of '" + track + "': " + seconds(best_->lapSeconds()));
  } else {
    // best_ may have changed since the car was made, so it is handed over again before each
    // restart.
    replay->setLap(*best_);
  }
  replay->restart();
}

}  // namespace kit::replay
