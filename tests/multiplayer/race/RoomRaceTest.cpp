// A room race on a real room server: the local car on the grid slot of the player's rank by actor
// number and on every player's device (late joiners too), other players' cars joining the race
// and following their owners' streams (on a bad line too), the labels, and the score and finish
// remote calls.
#include "tests/multiplayer/race/RoomRaceFixture.h"

#include "GameBalance/Settings.h"
#include "multiplayer/protocol/PropertyKeys.h"
#include "multiplayer/protocol/RemoteCalls.h"
#include "multiplayer/protocol/RoomReading.h"
#include "platform/engine/ui/Text.h"
#include "platform/kit/DriftStatistics.h"
#include "platform/kit/InputDriver.h"
#include "platform/kit/KitSettings.h"
#include "platform/kit/RaceEntity.h"
#include "platform/kit/RaceStatistics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/rooms/client/RoomClient.h"
#include "platform/rooms/views/NetworkObjects.h"

namespace multiplayer::test {
namespace {

using rooms::test::actorOf;

class RoomRaceTest : public RoomRaceFixture {};

float flatDistance(glm::vec3 a, glm::vec3 b) { return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z)); }

// A car driving straight down the grid from a slot at a steady speed, by the server's clock.
struct Drive {
  glm::vec3 start;
  glm::quat heading;
  float speed;
  std::int64_t startMs;
  CarState at(std::int64_t serverMs) const {
    const glm::vec3 forward = heading * glm::vec3(0, 0, 1);
    CarState state;
    state.position = start + forward * speed * static_cast<float>(serverMs - startMs) / 1000.0f;
    state.rotation = heading;
    state.velocity = forward * speed;
    return state;
  }
};

Drive driveFrom(const engine::Transform* slot, float speed, const Device& owner) {
  return {slot->position() + glm::vec3(0, 0.3f, 0), slot->rotation(), speed, owner.client->serverTimeMs()};
}

TEST_F(RoomRaceTest, TheLocalCarStartsOnTheSlotOfItsRankAndReachesEveryPlayerLateJoinersToo) {
  Device& ann = remote("ann");
  Device& gone = remote("gone");
  Device& bob = remote("bob");
  Device& late = remote("late");
  ASSERT_TRUE(harness.enterRoom(ann, Room));
  ASSERT_TRUE(harness.passThrough(gone, Room));
  enterGame();
  ASSERT_TRUE(harness.enterRoom(bob, Room));
  ASSERT_EQ(actorOf(ann), 1);
  ASSERT_EQ(gameActor(), 3);  // the room holds actors 1, 3 and 4: this player ranks second
  startRace();

  const glm::vec3 slot = controller().CarPositions.at(1)->position();
  EXPECT_LT(flatDistance(localCar().transform().position(), slot), 0.5f);
  EXPECT_EQ(race::GameController::AllCars().size(), 1u) << "the cars placed in the scene are removed in a room race";
  const int id = viewIdOf(localCar());
  ASSERT_TRUE(harness.enterRoom(late, Room));
  for (Device* other : {&ann, &bob, &late}) {
    ASSERT_TRUE(stepUntil([&] { return other->objects->find(id) != nullptr; })) << other->nickname;
    rooms::views::NetworkViewComponent& copy = *other->objects->find(id);
    EXPECT_EQ(copy.ownerActor(), 3);
    EXPECT_EQ(copy.templateName(), "Sparrow");
    EXPECT_LT(flatDistance(copy.transform().position(), slot), 1e-3f) << other->nickname;
  }
}

TEST_F(RoomRaceTest, OtherPlayersCarsJoinTheRacePaintedLabelledAndFollowTheirOwners) {
  Device& ann = remote("ann");
  Device& bob = remote("bob");
  Device& churn = remote("churn");
  Device& eve = remote("eve");
  ASSERT_TRUE(harness.enterRoom(ann, Room));
  ASSERT_TRUE(harness.enterRoom(bob, Room));
  for (int i = 0; i < 2; ++i) ASSERT_TRUE(harness.passThrough(churn, Room));  // actors 3 and 4: eve is 5
  ASSERT_TRUE(harness.enterRoom(eve, Room));
  ASSERT_EQ(actorOf(eve), 5);
  enterGame();
  ann.client->setPlayerProperties({{PlayerProperty::CarCaption, "Viper R"}, {PlayerProperty::CarColorIndex, std::int64_t{1}}});
  startRace();
  controller().StartRace();  // held cars brake: a copy only coasts between updates in a running race

  // Ann drives down the grid at 10 m/s by the server's clock, steering a little, full throttle.
  const Drive annDrive = driveFrom(controller().CarPositions.at(0).get(), 10.0f, ann);
  remoteCar(ann, annDrive.start, [&] {
    CarState state = annDrive.at(ann.client->serverTimeMs());
    state.steering = 0.3f;
    state.throttle = 1.0f;
    return state;
  });
  auto annAt = [&](std::int64_t serverMs) { return annDrive.at(serverMs).position; };
  RemoteCar& bobs = remoteCar(bob, controller().CarPositions.at(2)->position(), [] { return CarState{}; });
  RemoteCar& eves = remoteCar(eve, controller().CarPositions.at(3)->position(), [] { return CarState{}; });
  const int annId = ann.objects->views().front()->viewId();
  ASSERT_TRUE(stepUntil([&] { return copyOn(annId) && copyOn(viewIdOf(bobs)) && copyOn(viewIdOf(eves)); }));
  harness.steps(2);
  step();  // the copies start

  MultiplayerCarController& annCopy = *copyOn(annId);
  EXPECT_EQ(race::GameController::AllCars().size(), 4u);
  EXPECT_EQ(race::GameController::PlayerCar(), &localCar());
  EXPECT_FALSE(annCopy.IsMine());
  EXPECT_FALSE(annCopy.Car->positioning().drivenHere);
  EXPECT_EQ(annCopy.getComponent<kit::InputDriver>(), nullptr) << "a copy must not take this device's controls";
  const kit::CarPreset* viper = kit::KitSettings::get().findCar("Viper R");
  ASSERT_TRUE(annCopy.Car->color().has_value());
  EXPECT_EQ(annCopy.Car->color()->Color(), viper->color(1).Color());
  EXPECT_EQ(annCopy.NickName(), "ann");
  EXPECT_EQ(annCopy.Car->playerName, "ann");
  EXPECT_EQ(localCar().playerName, "me");

  // Labels: hidden at first, coloured by actor number wrapped into the colour list, toggled by the key.
  const std::vector<glm::vec4>& colors = GameBalance::Settings::Instance().MultiplayerSettings().NickNameColors();
  ASSERT_EQ(colors.size(), 4u);
  const std::pair<MultiplayerCarController*, glm::vec4> labels[] = {
      {&annCopy, colors[0]}, {copyOn(viewIdOf(bobs)), colors[1]}, {copyOn(viewIdOf(eves)), colors[0]}};
  for (const auto& [copy, color] : labels) {
    engine::SceneObject* label = copy->NickNameText.get();
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->activeSelf());
    const engine::Color shown = label->getComponentInChildren<engine::ui::Text>(true)->color();
    EXPECT_EQ(glm::vec4(shown.r, shown.g, shown.b, shown.a), color) << copy->NickName();
  }
  engine_->input().setKey("tab", true);
  step();
  engine_->input().setKey("tab", false);
  step();
  for (const auto& [copy, color] : labels) EXPECT_TRUE(copy->NickNameText->activeSelf()) << copy->NickName();

  // The copy keeps up with its owner and takes its controls.
  float worst = 0;
  for (int i = 0; i < 120; ++i) {
    step();
    if (i > 30) worst = std::max(worst, glm::distance(annCopy.RB()->position(), annAt(online_->client().serverTimeMs())));
  }
  EXPECT_LT(worst, 2.0f);
  EXPECT_FLOAT_EQ(annCopy.Car->horizontal(), 0.3f);
  EXPECT_FLOAT_EQ(annCopy.Car->vertical(), 1.0f);

  // The local car's stream reaches the others: its own rigid body's state, sent by this player.
  RemoteCar* seen = remoteCopyOfLocalCar(ann);
  ASSERT_NE(seen, nullptr);
  ASSERT_FALSE(seen->received.empty());
  EXPECT_EQ(seen->received.back().second.senderActor, gameActor());
  EXPECT_LT(glm::distance(seen->received.back().first.position, localCar().rigidbody()->position()), 0.5f);
}

TEST_F(RoomRaceTest, OnABadLineReliableMessagesArriveInOrderAndACopyStaysWithinTheTeleportDistance) {
  Device& ann = remote("ann");
  ASSERT_TRUE(harness.enterRoom(ann, Room));
  enterGame();
  startRace();
  controller().StartRace();
  const Drive annDrive = driveFrom(controller().CarPositions.at(0).get(), 20.0f, ann);
  remoteCar(ann, annDrive.start, [&] {
    CarState state = annDrive.at(ann.client->serverTimeMs());
    state.throttle = 1.0f;
    return state;
  });
  auto annAt = [&](std::int64_t serverMs) { return annDrive.at(serverMs).position; };
  const int annId = ann.objects->views().front()->viewId();
  ASSERT_TRUE(stepUntil([&] { return copyOn(annId) != nullptr; }));
  step();
  MultiplayerCarController& annCopy = *copyOn(annId);
  std::vector<double> calls;
  annCopy.networkView()->registerRemoteCall(annCopy, "Count", [&](const rooms::Arguments& args, int) {
    calls.push_back(numberValue(args.at(0)).value_or(-1));
  });

  // 100 ms (and up to 10 more) each way and a fifth of the datagrams lost, on both players' lines.
  ann.client->setNetworkCondition({100, 10, 20.0, 31});
  online_->client().setNetworkCondition({100, 10, 20.0, 32});
  constexpr int Count = 20;
  for (int i = 0; i < Count; ++i) {
    ann.client->raiseEvent(static_cast<std::uint8_t>(10 + i), {}, rooms::Target::Others);
    ann.objects->views().front()->remoteCall("Count", rooms::Target::Others, {static_cast<double>(i)});
    step();
  }
  float worst = 0;
  int samples = 0;
  ASSERT_TRUE(stepUntil(
      [&] {
        if (samples++ > 120) {  // once the copy had two seconds to settle on the bad line
          worst = std::max(worst, glm::distance(annCopy.RB()->position(), annAt(online_->client().serverTimeMs())));
        }
        return calls.size() == Count && samples > 420;  // 5 s of driving down the straight
      },
      30'000));
  const float teleport = GameBalance::Settings::Instance().MultiplayerSettings().DistanceTeleport();
  EXPECT_LT(worst, teleport);
  std::vector<std::uint8_t> codes;
  for (const auto& [code, sender] : gameHeard_.events) {
    if (sender == actorOf(ann)) codes.push_back(code);
  }
  ASSERT_EQ(codes.size(), static_cast<std::size_t>(Count));
  for (int i = 0; i < Count; ++i) {
    EXPECT_EQ(codes[static_cast<std::size_t>(i)], 10 + i);
    EXPECT_EQ(calls[static_cast<std::size_t>(i)], i);
  }
  EXPECT_GT(online_->client().droppedDatagrams() + ann.client->droppedDatagrams(), 0u) << "the line lost nothing";
}

TEST_F(RoomRaceTest, FinishTimesTravelToTheOtherPlayers) {
  auto [ann, annCar, annCopy] = raceWithAnn();
  ASSERT_NE(annCopy.StatisticsRace, nullptr);

  // Ann's device reports her time: her copy here takes it.
  ann.objects->find(viewIdOf(annCar))->remoteCall(RemoteCall::RPCOnFinishRace, rooms::Target::Others, {42.5});
  ASSERT_TRUE(stepUntil([&] { return annCopy.StatisticsRace->raceTime(0.0) == 42.5f; }));

  // The local car finishes: the others hear its time and the finish event.
  std::vector<double> heardTimes;
  rooms::views::NetworkViewComponent& seen = *ann.objects->find(viewIdOf(localCar()));
  seen.registerRemoteCall(seen, RemoteCall::RPCOnFinishRace, [&](const rooms::Arguments& args, int) {
    heardTimes.push_back(numberValue(args.at(0)).value_or(-1));
  });
  Heard annHeard;
  ann.client->addListener(&annHeard);
  stepSeconds(1.0f);
  localCar().positioning().finishRace();
  ASSERT_TRUE(stepUntil([&] { return !heardTimes.empty() && !annHeard.events.empty(); }));
  ann.client->removeListener(&annHeard);
  kit::RaceStatistics* mine = race::GameController::RaceEntity->statisticsOf(localCar());
  EXPECT_EQ(heardTimes.front(), mine->raceTime(race::GameController::RaceEntity->now()));
  EXPECT_EQ(annHeard.events.front(), (std::pair<std::uint8_t, int>{1, gameActor()}));
}

TEST_F(RoomRaceTest, DriftScoresTravelToTheOtherPlayers) {
  auto [ann, annCar, annCopy] = raceWithAnn("QuarryDrift");
  ASSERT_NE(annCopy.StatisticsDrift, nullptr);
  EXPECT_EQ(annCopy.StatisticsRace, nullptr);

  ann.objects->find(viewIdOf(annCar))->remoteCall(RemoteCall::UpdateTotalScore, rooms::Target::Others, {120.0});
  ASSERT_TRUE(stepUntil([&] { return annCopy.StatisticsDrift->totalScore() == 120; }));

  std::vector<double> heardScores;
  rooms::views::NetworkViewComponent& seen = *ann.objects->find(viewIdOf(localCar()));
  seen.registerRemoteCall(seen, RemoteCall::UpdateTotalScore, [&](const rooms::Arguments& args, int) {
    heardScores.push_back(numberValue(args.at(0)).value_or(-1));
  });
  auto* networked = localCar().getComponent<MultiplayerCarController>();
  ASSERT_NE(networked->StatisticsDrift, nullptr);
  networked->StatisticsDrift->score(37.0f);
  ASSERT_TRUE(stepUntil([&] { return !heardScores.empty(); }));
  EXPECT_EQ(heardScores.back(), 37.0);
}

}  // namespace
}  // namespace multiplayer::test
