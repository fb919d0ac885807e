// The end of a room race on a real room server: the first finish event starts the end-of-race
// countdown once and finishes its sender's car; when it runs out the local car is finished, the
// others hear of it and the race ends. Leaving keeps the slot and takes the car away at once.
#include "tests/multiplayer/race/RoomRaceFixture.h"

#include "multiplayer/protocol/RoomEvents.h"
#include "platform/engine/ui/Text.h"
#include "platform/rooms/client/RoomClient.h"
#include "platform/rooms/views/NetworkObjects.h"

namespace multiplayer::test {
namespace {

using rooms::test::actorOf;

class RoomRaceEndTest : public RoomRaceFixture {
 protected:
  // The end-of-race countdown's text, or "" while none is shown.
  std::string timerText() const {
    for (engine::SceneObject* object : engine_->objects()) {
      if (object->name() != "EndGameTimer(Clone)") continue;
      if (auto* text = object->getComponentInChildren<engine::ui::Text>(true)) return text->text();
    }
    return "";
  }
  static std::string countdown(int seconds) {
    return "The first player finished.\nThe game will end in " + std::to_string(seconds) + " seconds";
  }
};

TEST_F(RoomRaceEndTest, TheFirstFinishStartsOneCountdownAndWhenItRunsOutTheRaceEndsForEverybody) {
  auto [ann, annCar, annNetworked] = raceWithAnn();
  kit::CarController& annCopy = *annNetworked.Car;
  int ended = 0;
  const kit::Subscription watch = race::GameController::OnEndGameAction.subscribe([&] { ++ended; });
  Heard annHeard;
  ann.client->addListener(&annHeard);

  ASSERT_TRUE(ann.client->raiseEvent(RoomEvent::Finish, {}, rooms::Target::All));
  ASSERT_TRUE(stepUntil([&] { return annCopy.positioning().isFinished(); }));
  EXPECT_EQ(timerText(), countdown(20));
  EXPECT_FALSE(localCar().positioning().isFinished());
  stepSeconds(5.0f);
  const std::string after5 = timerText();
  ASSERT_TRUE(ann.client->raiseEvent(RoomEvent::Finish, {}, rooms::Target::All));  // does not restart it
  stepSeconds(1.0f);
  EXPECT_TRUE(after5 == countdown(15) || after5 == countdown(16)) << after5;
  EXPECT_NE(timerText(), countdown(20));

  ASSERT_TRUE(stepUntil([&] { return ended > 0; }, 60 * 30));
  EXPECT_TRUE(localCar().positioning().isFinished());
  EXPECT_TRUE(race::GameController::RaceIsEnded());
  EXPECT_EQ(ended, 1);
  ASSERT_TRUE(stepUntil([&] {
    return std::count(annHeard.events.begin(), annHeard.events.end(), std::pair<std::uint8_t, int>{1, gameActor()}) > 0;
  }));
  ann.client->removeListener(&annHeard);
}

TEST_F(RoomRaceEndTest, LeavingTheRoomKeepsTheSlotAndTakesTheCarAwayAtOnce) {
  Device& ann = remote("ann");
  ASSERT_TRUE(harness.enterRoom(ann, Room));
  enterGame();
  startRace();
  const int id = viewIdOf(localCar());
  ASSERT_TRUE(stepUntil([&] { return ann.objects->find(id) != nullptr; }));
  Heard annHeard;
  ann.client->addListener(&annHeard);
  const int me = gameActor();

  race::GameController::LeaveRoom();
  ASSERT_TRUE(stepUntil([&] { return !annHeard.left.empty() && ann.objects->find(id) == nullptr; }));
  ann.client->removeListener(&annHeard);
  EXPECT_EQ(annHeard.left.front().actorNumber, me);
  EXPECT_TRUE(annHeard.left.front().isInactive);
  ASSERT_TRUE(ann.client->currentRoom()->players.contains(me));
  EXPECT_TRUE(ann.client->currentRoom()->players.at(me).isInactive);
  EXPECT_FALSE(online_->client().inRoom());
}

}  // namespace
}  // namespace multiplayer::test
