#pragma once
// The five seconds between a room race's finish panel and the leaderboard. It runs on the race
// scene's finish canvas, not on the car whose call started it: the first finisher's device opens
// the leaderboard first, which takes that car out of the room and every copy of it with it, and
// that must not cancel the countdown on the other players' devices.
#include "platform/engine/Behaviour.h"

namespace arcade {

class RaceEndCountdown final : public engine::Behaviour {
 public:
  // The finish panel: this child of the "DriftStatisticsCanvas".
  static constexpr int finishPanelChild = 1;

  // Starts a countdown on `host` (the countdown is added to it when it has none). While one runs
  // there, a later finish (another player's) starts no second one.
  static void begin(engine::SceneObject& host, float seconds);

 private:
  engine::Routine LeaderBoard(float waitTime);
  engine::RoutineHandle running_;
};

}  // namespace arcade
