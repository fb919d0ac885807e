#pragma once
// The start/finish line's trigger: counts a lap when a car crosses it after the half-lap checkpoint,
// keeps the running lap time, shows the lap banner and, in single player, ends the race at three laps.
// In a room race it counts the local player's car only and ends nothing (the weapons behaviour ends
// a room race by watching LapCounter).
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace engine::ui {
class Text;
}

namespace race {

class LapController final : public engine::Behaviour {
 public:
  static constexpr int lapsToFinish = 3;
  static constexpr float bannerSeconds = 10.0f;
  static constexpr float finishSeconds = 10.0f;

  // Laps completed by the local player; kept across scenes (the results scene reads it), set to 0
  // when a line starts, and by the paths that leave a race (results, in-race exit, room-race finish).
  static inline int LapCounter = 0;
  // The lap time runs (set by the race-time display when it starts, cleared when a line starts).
  static inline bool timerIsRunning = false;
  // A lap may be counted: armed by the checkpoint, cleared after a single-player count.
  static inline bool LapCountCheck = false;

  // Refreshed at every trigger entry with the count before that entry's increment.
  engine::Ref<engine::ui::Text> DisplayLap;
  float timeRemaining = 0.0f;  // the running lap time, seconds; reset after laps 1 and 2
  engine::Ref<engine::ui::Text> timeText;
  engine::Ref<engine::ui::Text> Lap1Timer;
  engine::Ref<engine::ui::Text> Lap2Timer;
  engine::Ref<engine::ui::Text> Lap3Timer;
  engine::Ref<engine::SceneObject> LapBat;  // the lap banner

  void start() override;
  void update() override;
  void onTriggerEnter(engine::Collider& other) override;

 private:
  void countLap();
  void recordLapTime();
  engine::Routine banner(float seconds);
  engine::Routine finish();
};

}  // namespace race
