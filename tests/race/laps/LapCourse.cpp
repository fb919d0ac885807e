/*
 * Builds a small lap track in code and moves cars over it, so that lap tests can run whole laps in
 * few frames. Opening the course registers the scenes and loads the track, whose builder wires the
 * lap line, the checkpoint and the two block triggers to their panels and texts. Cars do not
 * drive: they are set down inside a trigger and then taken back to a parking place. Time passes
 * through the frame function given by the test, so the test decides what one frame does.
 */
#include "tests/race/laps/LapCourse.h"

#include <gtest/gtest.h>

#include "platform/engine/ui/Text.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/rooms/views/NetworkViewComponent.h"
#include "race/laps/LapBlockManager.h"
#include "race/laps/LapCheckmanager.h"
#include "race/laps/LapController.h"
#include "race/laps/Timer.h"

namespace lapstest {
namespace {

// Lies between the triggers at 6 and 60, clear of both, so a parked car touches none of them.
constexpr float parkX = 30.0f;

// Maps a route letter to the place of its trigger. Gates are 1 wide and a car box 2 long, so they
// overlap within 1.5 of each other; with the closest gates 6 apart, a car touches one at a time.
// An unknown letter fails the test but leaves the car parked, so the route can go on.
float triggerX(char stop) {
  switch (stop) {
    case 'C': return 60.0f;
    case 'O': return -6.0f;
    case 'L': return 0.0f;
    case 'K': return 6.0f;
    default: ADD_FAILURE() << "no trigger called " << stop; return parkX;
  }
}

// A thin wall across the track: a static trigger box at x.
engine::SceneObject& gate(engine::Scene& scene, const char* name, float x) {
  engine::SceneObject& object = scene.createObject(name);
  object.transform().setPosition({x, 0.0f, 0.0f});
  auto& box = object.addComponent<physics::BoxCollider>();
  box.isTrigger = true;
  box.size = {1.0f, 4.0f, 20.0f};
  return object;
}

engine::ui::Text& text(engine::Scene& scene, const char* name, engine::Transform* parent = nullptr) {
  return scene.createObject(name, parent).addComponent<engine::ui::Text>();
}

// Children 0 .. count-1 of a new root; returns the root.
engine::SceneObject& panels(engine::Scene& scene, const char* name, int count) {
  engine::SceneObject& root = scene.createObject(name);
  for (int i = 0; i < count; ++i) scene.createObject(std::string(name) + " " + std::to_string(i), &root.transform());
  return root;
}

engine::SceneObject& child(engine::SceneObject& root, int index) { return root.transform().child(index)->sceneObject(); }

}  // namespace

// Gives an object the body and box the triggers react to. The body is kinematic and without
// gravity, so it stays exactly where the test puts it. Only a racing car gets the "Collider" tag,
// which lets a test send an untagged object through the same gates.
void fitCarBody(engine::SceneObject& car, bool racingCar) {
  if (racingCar) car.setTag("Collider");
  auto& body = car.addComponent<physics::Rigidbody>();
  body.setKinematic(true);
  body.setUseGravity(false);
  auto& box = car.addComponent<physics::BoxCollider>();
  box.isTrigger = true;
  box.size = {2.0f, 1.0f, 1.0f};
}

// These four statics outlive an engine, so a test that skips this would start with the laps and
// flags of the one before.
void resetLapStatics() {
  race::LapController::LapCounter = 0;
  race::LapController::timerIsRunning = false;
  race::LapController::LapCountCheck = false;
  race::LapCheckmanager::IsLapCompleted = false;
}

LapCourse::LapCourse(engine::Engine& engine, std::function<void()> frame) : engine_(engine), frame_(std::move(frame)) {}

// Has to come before the other calls, since the pointers they use are filled while the track is
// built. The scene builders keep a pointer to this course, so it must outlive the scene loads.
void LapCourse::open(bool singlePlayer) {
  // Outside single player the preference is a single blank, not an empty text.
  engine_.preferences().setString("Singleplayer", singlePlayer ? "Level" : " ");
  engine_.scenes().registerScene(0, TrackScene, [this](engine::Scene& scene) { build(scene); });
  engine_.scenes().registerScene(9, "LeaderBoard", [this](engine::Scene& scene) {
    // The counter tells a test how often the leader board was loaded.
    scene.createObject("Leaders");
    ++leaderBoardLoads;
  });
  engine_.scenes().loadScene(TrackScene);
  frames(2);
}

// Runs at each load of the track and overwrites the public pointers, so a reload leaves them on
// the new objects. Copies a test kept from before are stale.
void LapCourse::build(engine::Scene& scene) {
  // Panels are picked by child index, so their number and order matter: five children are needed
  // for index 4 to exist.
  engine::SceneObject& canvas = panels(scene, "Canvas", 5);
  hud = &child(canvas, 4);
  hud->setActive(false);
  finishPanel = &child(canvas, 2);
  finishPanel->setActive(false);
  engine::SceneObject& statistics = panels(scene, "DriftStatisticsCanvas", 2);
  statisticsPanel = &child(statistics, 1);
  statisticsPanel->setActive(false);
  lapCount = &text(scene, "LapCountText");
  // The display, both clock texts and the race timer sit on or under the inactive hud, so they
  // wait for releaseHud.
  display = &text(scene, "DisplayLap", &hud->transform());
  lapTime = &text(scene, "LapTime", &hud->transform());
  raceTime = &text(scene, "RaceTime", &hud->transform());
  raceTimer = &hud->addComponent<race::Timer>();
  raceTimer->timeText = *raceTime;
  // The names count from 1 and the array from 0, so lapTimes[0] is "Lap1Timer" and goes into the
  // field for lap 1.
  for (int i = 0; i < 3; ++i) lapTimes[i] = &text(scene, ("Lap" + std::to_string(i + 1) + "Timer").c_str(), &finishPanel->transform());
  banner = &scene.createObject("LapBat");
  banner->setActive(false);

  line = &gate(scene, "LapCollider", triggerX('L')).addComponent<race::LapController>();
  line->DisplayLap = *display;
  line->timeText = *lapTime;
  line->Lap1Timer = *lapTimes[0];
  line->Lap2Timer = *lapTimes[1];
  line->Lap3Timer = *lapTimes[2];
  line->LapBat = *banner;

  checkpoint = &gate(scene, "HalfLap", triggerX('C')).addComponent<race::LapCheckmanager>();
  firstCollider = &scene.createObject("FirstCollider");
  firstTurnCollider = &scene.createObject("FirstTurnCollider");
  // Starts hidden while its counterpart FirstCollider is active, so a test can see the checkpoint
  // switch them.
  firstTurnCollider->setActive(false);
  firstArrow = &scene.createObject("FirstArrow");
  checkpoint->FirstCollider = *firstCollider;
  checkpoint->FirstTurnCollider = *firstTurnCollider;
  checkpoint->firstArrow = *firstArrow;

  opener = &gate(scene, "OpenLine", triggerX('O')).addComponent<race::LapBlockManager>();
  // Both block triggers use the same class; this value makes the one before the line the opener,
  // and the one after it gets the closing value.
  opener->i = race::LapBlockManager::opening;
  for (auto*& block : blocks) {
    block = &scene.createObject("Block");
    // Only the opener is given the blocks; the closer's list is left as it was created.
    opener->Block.emplace_back(*block);
  }
  closer = &gate(scene, "CloseLine", triggerX('K')).addComponent<race::LapBlockManager>();
  closer->i = race::LapBlockManager::closing;
}

// Stands in for the end of the start countdown: the hud becomes active, and one frame lets its
// clocks start.
void LapCourse::releaseHud() {
  hud->setActive(true);
  frames(1);
}

// The car is created at the parking place, so it does not begin inside a trigger. The network view
// is added before the first frame, and two frames then let the physics take in the new body.
engine::SceneObject& LapCourse::addCar(bool racingCar, bool networkView) {
  engine::SceneObject& car = engine_.createObject("Car");
  car.transform().setPosition({parkX, 0.0f, 0.0f});
  fitCarBody(car, racingCar);
  if (networkView) car.addComponent<rooms::views::NetworkViewComponent>();
  frames(2);
  return car;
}

// Visits the triggers in the order of the letters, such as "COLK" for a lap from the checkpoint
// over the line. The car jumps, so gates in between are not touched. Each stop takes three frames
// inside and three parked, 24 frames for these four; parking in between makes a repeated letter
// count as a new entry.
void LapCourse::drive(engine::SceneObject& car, const std::string& route) {
  for (char stop : route) {
    car.transform().setPosition({triggerX(stop), 0.0f, 0.0f});
    frames(3);
    car.transform().setPosition({parkX, 0.0f, 0.0f});
    frames(3);
  }
}

void LapCourse::frames(int count) {
  for (int i = 0; i < count; ++i) frame_();
}

// Reports whether the line's trigger box is enabled; a missing box counts as closed.
bool LapCourse::lineOpen() const {
  const auto* box = line->sceneObject().getComponent<physics::BoxCollider>();
  return box != nullptr && box->enabled();
}

}  // namespace lapstest
