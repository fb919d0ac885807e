/*
 * Checks how a car's place on a closed loop turns into laps, a finish and a rank. The lap test
 * feeds kit::CarPositioning points taken straight from the path, with no world or car. The other
 * two build cars in a kittest::World and use kittest::FakeRace as the race, so they can count what
 * reaches it. In the ranking test nothing ticks by itself: race.fixedUpdate is invoked by hand
 * whenever a new ranking is wanted.
 */
#include <gtest/gtest.h>

#include "FakeRace.h"
#include "KitFixture.h"
#include "platform/kit/CarPositioning.h"
#include "platform/kit/DriftRaceEntity.h"
#include "platform/kit/DriftStatistics.h"
#include "platform/kit/Track.h"
#include "platform/kit/TrackBuilder.h"

namespace {

const std::string kSquare = R"({
  "name": "Square", "roadWidth": 12,
  "wayPoints": [[0, 0], [100, 0], [100, 100], [0, 100]],
  "grid": { "slots": 2, "firstSlotBehindLine": 4, "stagger": 4, "laneOffset": 2 } })";

TEST(CarPositioning, CountsLapsOnlyWhenTheLineIsCrossedGoingForward) {
  const kit::TrackPath path = kit::parseTrack(kSquare, "square").path();
  kit::CarPositioning place;
  place.begin(path, path.pointAt(-10.0f));  // on the grid, behind the line
  EXPECT_NEAR(place.progress(), -10.0f, 0.5f);
  // Driving a lap in steps of 1.5 m: the first crossing starts lap one, the second completes it.
  int completed = 0;
  // The distances start below zero and run past path.length(), so pointAt has to take them round
  // the loop. The line is passed twice on the way, at 0 and at path.length(), yet the results of
  // follow must add up to 1.
  for (float d = -10.0f; d <= path.length() + 5.0f; d += 1.5f) completed += place.follow(path, path.pointAt(d));
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(place.lapsCompleted(), 1);
  // Backing over the line and crossing it again counts nothing more.
  for (float d = path.length() + 5.0f; d >= path.length() - 20.0f; d -= 1.5f) completed += place.follow(path, path.pointAt(d));
  // The car now stands 20 m behind the line, so this pass crosses it forward for a third time. A
  // counter that ignored the backward crossing would reach 2 here.
  for (float d = path.length() - 20.0f; d <= path.length() + 10.0f; d += 1.5f) completed += place.follow(path, path.pointAt(d));
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(place.lapsCompleted(), 1);
}

TEST(CarPositioning, FinishesOnceAndTellsTheRaceWhenItIsThePlayers) {
  struct Case {
    bool room, player, drivenHere;
    int endGames, finishEvents, finishActions;
  };
  const Case cases[] = {
      {false, true, true, 1, 0, 1},   // the player's car ends a race of its own
      {true, true, true, 0, 1, 1},    // in a room it tells the room
      {false, false, true, 0, 0, 1},  // a rival just finishes
      {true, false, false, 0, 0, 0},  // another device's car only counts as finished
  };
  for (const Case& c : cases) {
    kittest::World world;
    kittest::FakeRace race;
    race.room = c.room;
    kit::CarController& car = world.car();
    // A rival leaves race.player empty, which is how the race tells the two kinds of car apart.
    if (c.player) race.player = car;
    car.positioning().drivenHere = c.drivenHere;
    int endGames = 0, finishActions = 0;
    const kit::Subscription a = race.endGame.subscribe([&] { ++endGames; });
    const kit::Subscription b = car.positioning().finishRaceAction().subscribe([&] { ++finishActions; });
    car.positioning().forceFinish();
    car.positioning().forceFinish();
    // Both ways of finishing are used, three calls in all, and no expected count is above 1:
    // whatever the first call did must not happen again.
    car.positioning().finishRace();
    EXPECT_TRUE(car.positioning().isFinished());
    EXPECT_EQ(endGames, c.endGames);
    EXPECT_EQ(race.finishEvents, c.finishEvents);
    EXPECT_EQ(finishActions, c.finishActions);
  }
}

TEST(DriftRaceEntity, ScoresSlidesAndRanksByScore) {
  struct Case {
    float speed, angle;
    bool scores;
  };
  // Each refused case changes one value of the scoring one: 20 is too slow, 5 too nearly straight
  // and 85 too far sideways.
  for (const Case c : {Case{60, 30, true}, Case{20, 30, false}, Case{60, 5, false}, Case{60, 85, false}}) {
    EXPECT_EQ(kit::DriftStatistics::pointsFor(c.speed, c.angle, 0.02f) > 0.0f, c.scores) << c.speed << " " << c.angle;
  }

  kittest::World world;
  kit::buildTrack(world.engine, kit::parseTrack(kSquare, "square"));
  kittest::FakeRace race;
  kit::CarController& first = world.car({0.0f, 0.3f, -3.0f});
  kit::CarController& second = world.car({0.0f, 0.3f, -8.0f});
  race.cars = {first, second};
  kit::DriftRaceEntity entity(race);
  int ratings = 0;
  const kit::Subscription counting = race.ratingChanged.subscribe([&] { ++ratings; });
  race.fixedUpdate.invoke();
  EXPECT_EQ(entity.order().front(), &first) << "level on score, grid order stands";

  kit::DriftStatistics& statistics = *entity.driftStatisticsOf(second);
  int changes = 0;
  const kit::Subscription watching = statistics.totalScoreChanged().subscribe([&] { ++changes; });
  statistics.score(0.4f);
  statistics.score(0.4f);  // 0.8: still 0 in whole points
  EXPECT_EQ(changes, 0);
  // The third share makes 1.2, so the whole points go from 0 to 1 and one change is reported.
  // Fractions have to be kept between calls: cutting each 0.4 down to whole points would leave the
  // total at 0.
  statistics.score(0.4f);
  EXPECT_EQ(statistics.totalScore(), 1);
  EXPECT_EQ(changes, 1);
  // The score alone is 1 against 0; this tick lets the entity rank the cars again and write the
  // new racePosition.
  race.fixedUpdate.invoke();
  EXPECT_EQ(entity.order().front(), &second);
  EXPECT_EQ(second.positioning().racePosition(), 1);
  EXPECT_EQ(ratings, 2) << "once for the first ranking, once for the change";
}

}  // namespace
