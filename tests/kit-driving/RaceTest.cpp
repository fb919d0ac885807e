/*
 * Runs whole races with AI drivers in simulated time and checks what came of them: cars that stay
 * on the track, overtaking, the ranking and finish times, and the same outcome for the same seed.
 * Each race is built from a seed, a track, a number of rivals and a number of laps, and the AI
 * drives the player's car as well. A race is stepped until it ends or its time limit runs out, so
 * tests check that all have finished before they rely on the results.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "AiRace.h"
#include "KitFixture.h"
#include "platform/kit/AiDriver.h"
#include "platform/kit/Drivers.h"
#include "platform/kit/KitRace.h"
#include "platform/kit/KitRaceSetup.h"
#include "platform/kit/RaceEntity.h"
#include "platform/kit/RaceStatistics.h"

namespace {

using kittest::Race;
using kittest::World;

// One car alone for one lap, with three seeds per track, so a pass does not rest on a single lucky
// run.
TEST(AiDriver, LapsEveryTrackWithoutLeavingItOrGettingStuck) {
  for (const char* trackName : {"harbour-loop", "quarry-esses"}) {
    for (const unsigned seed : {1u, 2u, 3u}) {
      Race race(seed, kittest::track(trackName), 0, 1);
      race.runToTheEnd(120.0f);
      const std::string where = std::string(trackName) + " seed " + std::to_string(seed);
      EXPECT_TRUE(race.setup.race->allFinished()) << where;
      EXPECT_EQ(race.resets(), 0) << where;
      EXPECT_LT(race.widest, race.trackEdge()) << where;
    }
  }
}

TEST(AiDriver, RivalsRaceEachOtherWithoutGettingStuck) {
  for (const unsigned seed : {1u, 2u, 3u}) {
    Race race(seed, kittest::track("harbour-loop"), 3, 1);
    race.runToTheEnd(150.0f);
    EXPECT_TRUE(race.setup.race->allFinished()) << "seed " << seed;
    EXPECT_EQ(race.resets(), 0) << "seed " << seed;
    EXPECT_LT(race.widest, race.trackEdge()) << "seed " << seed;
  }
}

TEST(AiDriver, AQuickerDriverBehindGetsPastASlowerOne) {
  for (const unsigned seed : {1u, 2u}) {
    Race race(seed, kittest::track("harbour-loop"), 1, 2);
    // The rival starts ahead of the player's car, which the AI drives too.
    kit::CarController& ahead = *race.cars().front();
    kit::CarController& behind = *race.setup.player;
    ASSERT_NE(&ahead, &behind);
    for (kit::CarController* car : {&ahead, &behind}) {
      kit::AiDriver& driver = *car->sceneObject().getComponent<kit::AiDriver>();
      // The leader gets the lowest of the two paces and the chaser the highest. With formSwing at
      // zero for both, pace is the one setting made to differ between them.
      driver.pace = car == &ahead ? 0.0f : 1.0f;
      driver.formSwing = 0.0f;
    }
    race.runToTheEnd(200.0f);
    ASSERT_TRUE(race.setup.race->allFinished()) << "seed " << seed;
    EXPECT_EQ(race.setup.entity->order().front(), &behind) << "seed " << seed;
    EXPECT_EQ(race.resets(), 0) << "seed " << seed;
    EXPECT_LT(race.widest, race.trackEdge()) << "seed " << seed;
  }
}

TEST(RaceEntity, RanksTheCarsAsTheyOvertakeAndFinishesTheRace) {
  Race race(1, kittest::track("harbour-loop"), 5, 2);
  kit::KitRace& state = *race.setup.race;
  std::vector<std::vector<const kit::CarController*>> orders;
  // Each ranking is copied when the event arrives, because order() later gives only the newest
  // one. The list is declared before the subscription and so outlives it.
  const kit::Subscription watching = state.ratingOfPlayersChanged().subscribe([&] {
    orders.emplace_back();
    for (const kit::CarController* car : race.setup.entity->order()) orders.back().push_back(car);
  });
  int endings = 0;
  bool playerFinishedAtTheEnd = false;
  // The player's state is read inside the handler, since after the race all cars have finished and
  // the check would prove nothing about the moment of the event.
  const kit::Subscription ending = state.endGameAction().subscribe([&] {
    ++endings;
    playerFinishedAtTheEnd = race.setup.player->positioning().isFinished();
  });
  race.runToTheEnd(300.0f);

  ASSERT_TRUE(state.allFinished());
  EXPECT_EQ(endings, 1) << "the game ends once, when the player's car finishes";
  EXPECT_TRUE(playerFinishedAtTheEnd);
  EXPECT_TRUE(state.raceIsEnded());
  // The order changed many times after the start, and not only at the start.
  ASSERT_GT(orders.size(), 5u);
  std::set<const kit::CarController*> leaders;
  for (const auto& order : orders) leaders.insert(order.front());
  EXPECT_GT(leaders.size(), 1u) << "the lead changed hands";

  const auto final = race.setup.entity->order();
  // A set drops duplicates, so its size matches the number of cars only if no two share a
  // position.
  std::set<int> positions;
  // Starts below any real time so that the first finisher passes; equal times are allowed after
  // that.
  double lastFinish = -1.0;
  for (std::size_t i = 0; i < final.size(); ++i) {
    const kit::RaceStatistics& statistics = *race.setup.entity->statisticsOf(*final[i]);
    positions.insert(final[i]->positioning().racePosition());
    EXPECT_EQ(final[i]->positioning().racePosition(), static_cast<int>(i) + 1);
    ASSERT_TRUE(statistics.finishTime().has_value());
    EXPECT_GE(*statistics.finishTime(), lastFinish) << "finishers are ranked by finish time";
    lastFinish = *statistics.finishTime();
    ASSERT_EQ(statistics.lapTimes().size(), 2u);
    EXPECT_EQ(statistics.bestLap(), *std::min_element(statistics.lapTimes().begin(), statistics.lapTimes().end()));
    const double now = race.world.engine.time().time();
    // One clock reading serves all the cars although they finished at different moments, so this
    // holds only if a car's race time stops at its own finish.
    EXPECT_NEAR(statistics.raceTime(now), statistics.lapTimes()[0] + statistics.lapTimes()[1], 0.05f);
  }
  EXPECT_EQ(positions.size(), final.size());
}

TEST(KitRace, IsTheSameRaceForTheSameSeed) {
  auto snapshot = [](unsigned seed) {
    Race race(seed, kittest::track("quarry-esses"), 3, 1);
    race.world.run(20.0f);  // well past the first bends, where the cars first touch
    std::vector<float> values;
    for (const kit::CarController* car : race.cars()) {
      const glm::vec3 p = car->transform().position();
      const glm::quat q = car->transform().rotation();
      // Eight numbers per car, compared exactly and without a tolerance: the smallest drift over
      // the 1200 frames fails the test.
      values.insert(values.end(), {p.x, p.y, p.z, q.w, q.x, q.y, q.z, car->engineRpm()});
    }
    return values;
  };
  const auto first = snapshot(4);
  EXPECT_EQ(first, snapshot(4));
  // Without this, a race that ignored its seed would pass the check above.
  EXPECT_NE(first, snapshot(5));
}

}  // namespace
