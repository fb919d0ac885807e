// Lap counting in single player, driven through real trigger entries on the physics world.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/ui/Text.h"
#include "platform/physics/PhysicsWorld.h"
#include "race/laps/LapBlockManager.h"
#include "race/laps/LapCheckmanager.h"
#include "race/laps/LapController.h"
#include "race/laps/Timer.h"
#include "tests/race/laps/LapCourse.h"

namespace lapstest {
namespace {

// Checks how the lap count, lap times, banner, blockers and results scene respond when cars visit
// the track's triggers in a chosen order. Each test gets its own engine, physics world and course,
// opened with the single-player setting. Routes go through course.drive, which advances frames, so
// time passes while a car travels and the waits below allow for it. The count and its arming flags
// are statics that outlive a scene, so they are reset around each test and wherever a test reopens
// the course to begin a new case.
class LapsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetLapStatics();
    course.open(true);
  }
  // The statics belong to the process, not to the fixture, so a count left here would reach
  // whichever test runs next.
  void TearDown() override { resetLapStatics(); }

  int laps() const { return race::LapController::LapCounter; }

  // The member order matters: the world and the course are built from engine_, so it must be
  // constructed before them and destroyed after them.
  engine::Engine engine_{engine::EngineOptions{3, {}, "test", false}};
  physics::PhysicsWorld world_{engine_};
  // One step is 1/60 s, the rate LapCourse::seconds assumes when it turns seconds into frames; 0.3
  // s becomes 18 of them. Another step length would shift each timed wait in these tests.
  LapCourse course{engine_, [this] { engine_.step(1.0f / 60.0f); }};
};

// The recorded text runs one second ahead of the lap time. The first lap is set to 64.2 s, reaches
// about 64.35 s at the line and is written as 65 s, "01:05"; 125 s likewise becomes "02:06".
TEST_F(LapsTest, ThreeLapsRecordTheirTimesAndOpenTheResultsTenSecondsAfterTheLast) {
  engine::SceneObject& car = course.addCar();
  course.releaseHud();
  // Each lap's time is set a little before its crossing; the route to the line takes 0.15 s.
  const struct {
    float lapTime;
    const char* recorded;
  } lapRuns[] = {{64.2f, "01:05"}, {10.0f, "00:11"}, {125.0f, "02:06"}};
  for (int lap = 0; lap < 3; ++lap) {
    // Setting the time by hand stands in for driving a full-length lap, so three laps cost only a
    // few frames each.
    course.line->timeRemaining = lapRuns[lap].lapTime;
    course.drive(car, "COLK");
    EXPECT_EQ(laps(), lap + 1);
    EXPECT_EQ(course.lapCount->text(), std::to_string(lap + 1));
    EXPECT_EQ(course.lapTimes[lap]->text(), lapRuns[lap].recorded) << "lap " << lap + 1;
    EXPECT_TRUE(course.banner->activeSelf());
    EXPECT_FALSE(race::LapController::LapCountCheck) << "a single-player count disarms the line";
    if (lap < 2) {
      EXPECT_LT(course.line->timeRemaining, 0.3f) << "laps 1 and 2 restart the lap time";
      course.frames(1);
    }
  }
  EXPECT_GT(course.line->timeRemaining, 125.0f) << "the third lap keeps its time";
  EXPECT_FALSE(course.hud->activeSelf());
  EXPECT_TRUE(course.finishPanel->activeSelf());
  EXPECT_TRUE(course.statisticsPanel->activeSelf());
  // With the 0.1 s already spent this stands at about 9.9 s, just short of the load; the next 0.3
  // s takes it to about 10.2 s.
  course.seconds(9.8f);  // the closing blocker took 0.1 s of the ten
  EXPECT_EQ(course.activeScene(), TrackScene);
  course.seconds(0.3f);
  EXPECT_EQ(course.activeScene(), "LeaderBoard");
  EXPECT_EQ(laps(), 3) << "the results scene still reads three laps";
}

// Both clocks are read right after release and again 60 frames later. The lap label moves from 1
// to 2 and the race label, which starts from ten, reaches 11.
TEST_F(LapsTest, AFreshLapTimeShowsOneSecondAndTheRaceTimeStartsAtTen) {
  course.frames(30);
  EXPECT_FALSE(race::LapController::timerIsRunning) << "nothing runs before the heads-up display shows";
  EXPECT_EQ(course.lapTime->text(), "");
  course.releaseHud();
  EXPECT_TRUE(race::LapController::timerIsRunning);
  EXPECT_TRUE(course.raceTimer->timerIsRunning);
  EXPECT_EQ(course.lapTime->text(), "00:01");
  course.seconds(1.0f);
  EXPECT_EQ(course.lapTime->text(), "00:02");
  EXPECT_EQ(course.raceTime->text(), "00 : 00 : 11");
  // The engine still steps 300 frames at time scale zero, so labels that counted frames or
  // unscaled time would move on and fail here.
  engine_.time().setTimeScale(0.0f);
  course.seconds(5.0f);
  EXPECT_EQ(course.lapTime->text(), "00:02") << "a pause holds the lap time";
  EXPECT_EQ(course.raceTime->text(), "00 : 00 : 11") << "and the race time";
}

TEST_F(LapsTest, TheLineCountsOnlyAfterTheCheckpointWhileOpen) {
  const struct {
    const char* route;
    int laps;
  } cases[] = {
      {"OLK", 0},       // line before the checkpoint
      {"CCOLK", 1},     // the checkpoint twice still counts one lap
      {"COLKOLK", 1},   // a second crossing needs the checkpoint again
      {"CLK", 0},       // the line is shut until the opening blocker
      {"COKL", 0},      // and shut again by the closing one
      {"COLKCOLK", 2},
  };
  for (const auto& c : cases) {
    // Each case needs fresh statics and a reopened track, or the checkpoint and count from the
    // previous route would decide this one.
    resetLapStatics();
    course.open(true);
    engine::SceneObject& car = course.addCar();
    course.releaseHud();
    // A non-zero start tells the two outcomes apart: a count restarts the lap time, while a
    // refused crossing leaves it above 5.
    course.line->timeRemaining = 5.0f;
    course.drive(car, c.route);
    EXPECT_EQ(laps(), c.laps) << c.route;
    // The label stays empty until the first count; it does not show "0".
    EXPECT_EQ(course.lapCount->text(), c.laps == 0 ? "" : std::to_string(c.laps)) << c.route;
    if (c.laps == 0) {
      EXPECT_GT(course.line->timeRemaining, 5.0f) << c.route << ": the lap time keeps running";
      EXPECT_EQ(course.lapTimes[0]->text(), "") << c.route;
    }
  }
}

TEST_F(LapsTest, EveryEntryShowsTheCountBeforeItButOnlyRacingCarsCount) {
  engine::SceneObject& car = course.addCar();
  engine::SceneObject& traffic = course.addCar(false);
  course.drive(traffic, "C");
  // The racing car has to open the line first, because a shut line would not notice the traffic
  // entering it next.
  course.drive(car, "O");
  course.drive(traffic, "L");
  EXPECT_EQ(course.display->text(), "0") << "traffic refreshes the display";
  EXPECT_FALSE(race::LapCheckmanager::IsLapCompleted) << "traffic does not arm the checkpoint";
  EXPECT_TRUE(course.firstCollider->activeSelf());
  // No opening blocker is needed in this route, since nothing has visited the closing one since
  // the line was opened.
  course.drive(car, "CL");
  EXPECT_EQ(laps(), 1);
  EXPECT_EQ(course.display->text(), "0") << "the entry that counts shows the count before it";
  EXPECT_FALSE(course.firstCollider->activeSelf());
  EXPECT_TRUE(course.firstTurnCollider->activeSelf());
  EXPECT_FALSE(course.firstArrow->activeSelf());
  course.drive(traffic, "L");
  EXPECT_EQ(course.display->text(), "1");
  EXPECT_EQ(laps(), 1);
}

// The heads-up display is not released here either, so counting a lap does not depend on the
// clocks running.
TEST_F(LapsTest, AnyRacingCarCountsInSinglePlayerEvenWithoutANetworkView) {
  engine::SceneObject& rival = course.addCar(true, false);
  course.drive(rival, "COLK");
  EXPECT_EQ(laps(), 1);
}

// The two waits bracket the ten seconds: the banner is still up after 9.8 s and gone by 10.1 s.
TEST_F(LapsTest, TheBannerHidesTenSecondsAfterACount) {
  engine::SceneObject& car = course.addCar();
  course.drive(car, "COL");
  EXPECT_TRUE(course.banner->activeSelf());
  course.seconds(9.8f);
  EXPECT_TRUE(course.banner->activeSelf());
  course.seconds(0.3f);
  EXPECT_FALSE(course.banner->activeSelf());
}

TEST_F(LapsTest, OnlyTheTwoBlockerKindsSwitchTheLineAndBothCloseItWhenTheyStart) {
  EXPECT_FALSE(course.lineOpen()) << "the line is closed at the start";
  engine::SceneObject& car = course.addCar();
  course.drive(car, "O");
  EXPECT_TRUE(course.lineOpen());
  EXPECT_FALSE(course.blocks[0]->activeSelf());
  EXPECT_FALSE(course.blocks[1]->activeSelf());
  course.drive(car, "K");
  EXPECT_FALSE(course.lineOpen());
  EXPECT_FALSE(course.blocks[0]->activeSelf()) << "closing never brings the blocks back";

  // A blocker of another kind closes the line when it starts, and does nothing on entry.
  course.drive(car, "O");
  course.opener->i = 2;
  // The original is switched off so that the copy is the one opening blocker standing at -6 when
  // the car comes back.
  course.opener->sceneObject().setActive(false);
  engine::SceneObject& fresh = engine_.instantiate(course.opener->sceneObject(), {-6.0f, 0.0f, 0.0f}, {});
  fresh.setActive(true);
  course.frames(2);
  EXPECT_FALSE(course.lineOpen());
  // The first visit hid this block, so it is shown again by hand; an entry that still opened the
  // line would hide it and fail the last check.
  course.blocks[0]->setActive(true);
  course.drive(car, "O");
  EXPECT_FALSE(course.lineOpen());
  EXPECT_TRUE(course.blocks[0]->activeSelf());
}

// The results' back button leaves the count where the race ended; a count of 3 carried into the
// next race would never finish it (4, 5, ...) and a count of 2 would finish it at its first lap.
TEST_F(LapsTest, StartingALineRearmsStopsTheLapTimeAndStartsTheCountFromZero) {
  for (const int left : {3, 2}) {
    SCOPED_TRACE("a count left at " + std::to_string(left));
    // The statics are set to the opposite of what a starting line should leave, so each check
    // below proves a real change.
    race::LapController::LapCounter = left;
    race::LapController::timerIsRunning = true;
    race::LapController::LapCountCheck = false;
    race::LapCheckmanager::IsLapCompleted = true;
    course.open(true);
    // The warning carries the count as it was before the reset, so the line has to log first and
    // clear afterwards.
    EXPECT_TRUE(engine_.log().capture().contains(engine::LogLevel::Warning,
                                                 "Stat count  lap Counter" + std::to_string(left)));
    EXPECT_EQ(laps(), 0);
    EXPECT_FALSE(race::LapController::timerIsRunning);
    EXPECT_TRUE(race::LapController::LapCountCheck);
    EXPECT_FALSE(race::LapCheckmanager::IsLapCompleted);

    engine::SceneObject& car = course.addCar();
    course.releaseHud();
    // This crossing skips the checkpoint, so it would count if the completed flag set above had
    // survived the start.
    course.drive(car, "OLK");
    course.drive(car, "COLK");
    EXPECT_EQ(laps(), 1);
    EXPECT_TRUE(course.hud->activeSelf()) << "the first lap does not finish the race";
    course.drive(car, "COLKCOLK");
    EXPECT_EQ(laps(), 3);
    EXPECT_TRUE(course.finishPanel->activeSelf()) << "the third lap does";
  }
}

TEST_F(LapsTest, ALaterCrossingAtThreeLapsNeitherDelaysNorRepeatsTheResults) {
  engine::SceneObject& car = course.addCar();
  course.drive(car, "COLKCOLKCOLK");
  course.seconds(5.0f);
  course.drive(car, "OL");  // no count, but the count still stands at three
  EXPECT_EQ(laps(), 3);
  // About 10.05 s have passed since the third lap. Had the second crossing restarted the wait, the
  // results would be some five seconds away.
  course.seconds(4.8f);
  EXPECT_EQ(course.activeScene(), "LeaderBoard") << "the first finish keeps its ten seconds";
  // Long enough for a second wait begun at the later crossing to run out, which would show as a
  // second load.
  course.seconds(10.0f);
  EXPECT_EQ(course.leaderBoardLoads, 1);
}

}  // namespace
}  // namespace lapstest
