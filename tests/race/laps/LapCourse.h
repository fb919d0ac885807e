#pragma once
// A straight piece of track with the lap behaviours on real triggers, and cars that visit them.
// Along x: the opening blocker at -6, the start/finish line "LapCollider" at 0, the closing blocker
// at 6 and the half-lap checkpoint at 60; a car parks at 30, clear of all of them. The race UI is
// "Canvas" (child 4 the heads-up display holding the race-time display, hidden until released;
// child 2 the finish panel), "DriftStatisticsCanvas" (child 1 its end-of-race panel) and
// "LapCountText".
#include <functional>
#include <string>

#include "platform/engine/Engine.h"

namespace engine::ui {
class Text;
}
namespace race {
class LapBlockManager;
class LapCheckmanager;
class LapController;
class Timer;
}  // namespace race

namespace lapstest {

inline constexpr const char* TrackScene = "Track";

// Gives a scene object the body of a racing car: tagged "Collider" (or not, for traffic), a
// kinematic body and a trigger box on its root.
void fitCarBody(engine::SceneObject& car, bool racingCar = true);

class LapCourse {
 public:
  // `frame` runs one 1/60 s frame of everything the test drives.
  LapCourse(engine::Engine& engine, std::function<void()> frame);

  // Registers the track (build index 0) and "LeaderBoard" (9) and opens the track with the
  // "Singleplayer" preference set as asked.
  void open(bool singlePlayer);
  // Shows the heads-up display, as the countdown's release does, and runs a frame.
  void releaseHud();

  // A car in the track scene, parked.
  engine::SceneObject& addCar(bool racingCar = true, bool networkView = true);
  // Visits the triggers in order: C checkpoint, O opening blocker, L line, K closing blocker; a
  // visit enters, stays a few frames and leaves to the park.
  void drive(engine::SceneObject& car, const std::string& route);
  void frames(int count);
  void seconds(float seconds) { frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

  std::string activeScene() const { return engine_.scenes().activeScene().name(); }

  race::LapController* line = nullptr;
  race::LapCheckmanager* checkpoint = nullptr;
  race::LapBlockManager* opener = nullptr;
  race::LapBlockManager* closer = nullptr;
  race::Timer* raceTimer = nullptr;
  engine::SceneObject* hud = nullptr;
  engine::SceneObject* finishPanel = nullptr;
  engine::SceneObject* statisticsPanel = nullptr;
  engine::SceneObject* banner = nullptr;
  engine::SceneObject* blocks[2] = {nullptr, nullptr};
  engine::SceneObject* firstCollider = nullptr;
  engine::SceneObject* firstTurnCollider = nullptr;
  engine::SceneObject* firstArrow = nullptr;
  engine::ui::Text* lapCount = nullptr;
  engine::ui::Text* display = nullptr;
  engine::ui::Text* lapTime = nullptr;
  engine::ui::Text* lapTimes[3] = {nullptr, nullptr, nullptr};
  engine::ui::Text* raceTime = nullptr;

  int leaderBoardLoads = 0;

  // Whether the line's box collider is switched on.
  bool lineOpen() const;

 private:
  void build(engine::Scene& scene);

  engine::Engine& engine_;
  std::function<void()> frame_;
};

// Clears the lap statics that outlive a scene, as a fresh process has them.
void resetLapStatics();

}  // namespace lapstest
