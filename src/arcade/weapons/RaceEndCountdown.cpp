/*
 * Waits out a delay in a routine, then hides the finish panel and loads the leaderboard. The
 * routine's handle sits on the host's one component, so a repeated start finds it still running.
 */
#include "arcade/weapons/RaceEndCountdown.h"

#include "foundation/SceneCatalogue.h"
#include "foundation/SceneObjectNames.h"
#include "platform/engine/Shown.h"
#include "platform/engine/Engine.h"
#include "race/laps/LapController.h"
#include "race/laps/LapTrack.h"

namespace arcade {

void RaceEndCountdown::begin(engine::SceneObject& host, float seconds) {
  auto* countdown = host.getComponent<RaceEndCountdown>();
  if (countdown == nullptr) countdown = &host.addComponent<RaceEndCountdown>();
  if (countdown->running_.isRunning()) return;
  countdown->running_ = countdown->startRoutine(countdown->LeaderBoard(seconds));
}

engine::Routine RaceEndCountdown::LeaderBoard(float waitTime) {
  co_await engine::WaitForSeconds{waitTime};
  engine::setShown(race::laptrack::childOf(engine(), foundation::objectNames::DriftStatisticsCanvas, finishPanelChild),
                           false);
  // Static, so without this the finished race's laps would carry over into the next one.
  race::LapController::LapCounter = 0;
  engine().scenes().loadScene(foundation::scenes::LeaderBoard);
}

}  // namespace arcade
