// What a room race takes from the others: a car's score and finish only from the car's owner, and
// only as finite, non-negative numbers; everything else is refused with a warning and changes nothing.
#include <cmath>
#include <limits>

#include "multiplayer/protocol/RemoteCalls.h"
#include "platform/kit/DriftStatistics.h"
#include "platform/kit/RaceStatistics.h"
#include "platform/rooms/views/NetworkObjects.h"
#include "tests/multiplayer/race/RoomRaceFixture.h"

namespace multiplayer::test {
namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Infinity = std::numeric_limits<double>::infinity();

class RoomRaceTrustTest : public RoomRaceFixture {
 protected:
  struct Cars {
    Device& ann;
    Device& bob;
    RemoteCar& annCar;
    MultiplayerCarController& annCopy;
  };
  // Ann and bob in the room before this player; ann's car known here and on bob's device.
  Cars raceWithAnnAndBob(const std::string& track) {
    Device& ann = remote("ann");
    Device& bob = remote("bob");
    if (!harness.enterRoom(ann, Room) || !harness.enterRoom(bob, Room)) throw std::runtime_error("no room");
    enterGame();
    startRace(track);
    RemoteCar& car = remoteCar(ann, controller().CarPositions.at(0)->position(), [] { return CarState{}; });
    const int id = viewIdOf(car);
    if (!stepUntil([&] { return copyOn(id) && bob.objects->find(id); })) throw std::runtime_error("ann's car is not here");
    step();  // the copy starts
    return {ann, bob, car, *copyOn(id)};
  }

  // Sends the call on ann's car from the device and waits for this device's warning about it.
  void refusedCall(Device& from, int viewId, const char* method, const rooms::Arguments& args) {
    const std::size_t warnings = engine_->log().capture().count(engine::LogLevel::Warning);
    ASSERT_TRUE(from.objects->find(viewId)->remoteCall(method, rooms::Target::Others, args));
    ASSERT_TRUE(stepUntil([&] { return engine_->log().capture().count(engine::LogLevel::Warning) > warnings; }));
  }
};

TEST_F(RoomRaceTrustTest, AFinishCallFromAnotherPlayerOrWithAnImpossibleTimeChangesNothing) {
  auto [ann, bob, annCar, annCopy] = raceWithAnnAndBob("HarbourLoop");
  ASSERT_NE(annCopy.StatisticsRace, nullptr);
  const int id = viewIdOf(annCar);
  struct Case {
    const char* what;
    bool fromBob;
    rooms::Arguments args;
  };
  for (const Case& c : {Case{"bob reports ann's finish", true, {30.0, std::int64_t{400'000}}},
                        Case{"a time that is not a number", false, {NaN}},
                        Case{"an endless time", false, {Infinity}},
                        Case{"a negative time", false, {-4.0}},
                        Case{"a time as text", false, {std::string("fast")}},
                        Case{"no time", false, {}},
                        Case{"a negative moment", false, {30.0, std::int64_t{-1}}}}) {
    SCOPED_TRACE(c.what);
    refusedCall(c.fromBob ? bob : ann, id, RemoteCall::RPCOnFinishRace, c.args);
    EXPECT_EQ(annCopy.StatisticsRace->raceTime(0.0), 0.0f);
    EXPECT_FALSE(annCopy.Car->positioning().finishReport().has_value());
  }
  // The owner's plausible call still counts.
  ASSERT_TRUE(ann.objects->find(id)->remoteCall(RemoteCall::RPCOnFinishRace, rooms::Target::Others,
                                                {61.25, std::int64_t{400'000}}));
  ASSERT_TRUE(stepUntil([&] { return annCopy.Car->positioning().finishReport().has_value(); }));
  EXPECT_EQ(annCopy.StatisticsRace->raceTime(0.0), 61.25f);
  EXPECT_EQ(annCopy.Car->positioning().finishReport()->atMs, 400'000);
}

TEST_F(RoomRaceTrustTest, AScoreFromAnotherPlayerOrNotAPlausibleNumberChangesNothing) {
  auto [ann, bob, annCar, annCopy] = raceWithAnnAndBob("QuarryDrift");
  ASSERT_NE(annCopy.StatisticsDrift, nullptr);
  const int id = viewIdOf(annCar);
  struct Case {
    const char* what;
    bool fromBob;
    double score;
  };
  for (const Case& c : {Case{"bob reports ann's score", true, 500.0}, Case{"a score that is not a number", false, NaN},
                        Case{"an endless score", false, Infinity}, Case{"a negative score", false, -20.0},
                        Case{"a score past any int", false, 1e12}}) {
    SCOPED_TRACE(c.what);
    refusedCall(c.fromBob ? bob : ann, id, RemoteCall::UpdateTotalScore, {c.score});
    EXPECT_EQ(annCopy.StatisticsDrift->totalScore(), 0);
  }
}

}  // namespace
}  // namespace multiplayer::test
