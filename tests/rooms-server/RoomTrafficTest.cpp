// What players send each other in a room: properties, events, remote calls, network objects, streams, levels.
#include "platform/rooms/client/LevelLoader.h"
#include "tests/rooms-server/RoomsFixture.h"
#include "tests/rooms-server/ViewRecorder.h"

namespace rooms::test {
namespace {

class RoomTrafficTest : public RoomsFixture {};

TEST_F(RoomTrafficTest, PlayerPropertiesAreMergedAndEchoedToEveryPlayerTheWriterIncluded) {
  TestClient& a = inRoom("a", "props");
  TestClient& b = inRoom("b", "props");
  int bActor = b->localPlayer()->actorNumber;

  // The first write sets two values. The second adds "ir" and removes "cn" with a null, which
  // leaves "cci" and "ir" in the merged set.
  b->setPlayerProperties({{"cn", "Racer"}, {"cci", 2}});
  b->setPlayerProperties({{"ir", true}, {"cn", std::monostate{}}});
  for (TestClient* c : {&a, &b}) {
    ASSERT_TRUE(pumpUntil([&] { return c->recorder->playerUpdates.size() == 2; }));
    const auto& [first, firstChanged] = c->recorder->playerUpdates[0];
    EXPECT_EQ(first.actorNumber, bActor);
    EXPECT_EQ(firstChanged, (Properties{{"cci", 2}, {"cn", "Racer"}}));
    // The change still carries the null for "cn", so a listener can tell that the key was removed,
    // while the player's merged properties no longer hold it.
    const auto& [second, secondChanged] = c->recorder->playerUpdates[1];
    EXPECT_EQ(secondChanged, (Properties{{"cn", std::monostate{}}, {"ir", true}}));
    EXPECT_EQ(second.properties, (Properties{{"cci", 2}, {"ir", true}}));  // merged; null removed "cn"
  }
  // Writing the same value again is still echoed: screens refresh on every write.
  b->setPlayerProperties({{"ir", true}});
  // The count goes from 2 to 3 although the value is the same, so equal writes are not filtered
  // out.
  ASSERT_TRUE(pumpUntil([&] { return a.recorder->playerUpdates.size() == 3; }));
}

TEST_F(RoomTrafficTest, RoomPropertiesAreTheMastersAndEchoedToAll) {
  TestClient& master = inRoom("master", "room-props");
  TestClient& other = inRoom("other", "room-props");
  // The return value is checked with no pumping in between, so this refusal is the client's own
  // decision.
  EXPECT_FALSE(other->setRoomProperties({{"tn", "mine"}}));  // refused before it leaves the client
  ASSERT_TRUE(master->setRoomProperties({{"tn", "track"}}));
  for (TestClient* c : {&master, &other}) {
    ASSERT_TRUE(pumpUntil([&] { return !c->recorder->roomUpdates.empty(); }));
    EXPECT_EQ(c->recorder->roomUpdates[0], (Properties{{"tn", "track"}}));
    // The update reaches the listener and also the client's stored room, for the master as for the
    // other player.
    EXPECT_EQ((*c)->currentRoom()->properties.at("tn"), Value("track"));
  }
}

TEST_F(RoomTrafficTest, EventsGoToAllTheSenderIncludedOrToTheOthers) {
  TestClient& a = inRoom("a", "events");
  TestClient& b = inRoom("b", "events");
  int aActor = a->localPlayer()->actorNumber;
  // The first event goes to both players and the second only to b, so b ends with two events and a
  // with one.
  a->raiseEvent(0, {}, Target::All);
  a->raiseEvent(7, {std::int64_t{42}, "x"}, Target::Others);
  ASSERT_TRUE(pumpUntil([&] { return b.recorder->events.size() == 2; }));
  // Gives a wrongly echoed second event time to reach its sender before the count is checked.
  pumpFor(5);
  ASSERT_EQ(a.recorder->events.size(), 1u);
  EXPECT_EQ(a.recorder->events[0].code, 0);
  EXPECT_EQ(a.recorder->events[0].sender, aActor);
  EXPECT_EQ(b.recorder->events[0].code, 0);
  EXPECT_EQ(b.recorder->events[1].code, 7);
  EXPECT_EQ(b.recorder->events[1].sender, aActor);
  EXPECT_EQ(b.recorder->events[1].content, (Arguments{std::int64_t{42}, "x"}));
}

TEST_F(RoomTrafficTest, AMessageOverTheSizeLimitIsNotSentAndTheConnectionGoesOn) {
  TestClient& a = inRoom("a", "big writes");
  TestClient& b = inRoom("b", "big writes");
  Properties big;
  // 32 values of 500 characters make 16,000 bytes before keys and framing, too much for one client
  // message.
  for (int i = 0; i < 32; ++i) big["k" + std::to_string(i)] = std::string(500, 'v');
  EXPECT_FALSE(a->setPlayerProperties(big));
  // Sent anyway, it would hold up everything after it on its channel.
  a->raiseEvent(5, {}, Target::Others);
  // The event arriving alone shows that the refused write left nothing in its way.
  ASSERT_TRUE(pumpUntil([&] { return b.recorder->events.size() == 1; }));
  EXPECT_EQ(b.recorder->events[0].code, 5);
  EXPECT_TRUE(a->inRoom());
}

TEST_F(RoomTrafficTest, RemoteCallsRunOnTheCopiesOfAView) {
  TestClient& owner = inRoom("owner", "calls");
  TestClient& other = inRoom("other", "calls");
  auto car = owner->instantiate("Car", {1, 2, 3}, {});
  ASSERT_TRUE(car.has_value());
  // The other client must know the car before it can register a recorder for it.
  ASSERT_TRUE(pumpUntil([&] { return !other.recorder->instantiated.empty(); }));
  ViewRecorder ownerView, otherView;
  owner->registerView(car->viewId, &ownerView);
  other->registerView(car->viewId, &otherView);

  // The call to the others skips the owner's copy and the call to all includes it. The owner
  // therefore records one call and the other client two, in sending order.
  ASSERT_TRUE(owner->remoteCall(car->viewId, "UpdateTotalScore", Target::Others, {12.5}));
  ASSERT_TRUE(owner->remoteCall(car->viewId, "LoadLapFinshed", Target::All, {}));
  // The sender's own copy runs an all-call at once, before anything is serviced.
  ASSERT_EQ(ownerView.calls.size(), 1u);
  EXPECT_EQ(ownerView.calls[0].method, "LoadLapFinshed");
  ASSERT_TRUE(pumpUntil([&] { return otherView.calls.size() == 2; }));
  pumpFor(5);
  // The owner already ran its all-call locally, so an echo from the server would run it a second
  // time.
  EXPECT_EQ(ownerView.calls.size(), 1u);  // not echoed back
  EXPECT_EQ(otherView.calls[0].method, "UpdateTotalScore");
  EXPECT_EQ(otherView.calls[0].args, (Arguments{12.5}));
  EXPECT_EQ(otherView.calls[0].sender, owner->localPlayer()->actorNumber);
  EXPECT_EQ(otherView.calls[1].method, "LoadLapFinshed");
  owner->unregisterView(car->viewId);
  other->unregisterView(car->viewId);
}

TEST_F(RoomTrafficTest, NetworkObjectsReachLateJoinersAndGoAtOnceWithTheirOwner) {
  TestClient& owner = inRoom("owner", "objects");
  TestClient& early = inRoom("early", "objects");
  auto car = owner->instantiate("Car", {1, 2, 3}, {0, 1, 0, 0});
  ASSERT_TRUE(car.has_value());
  EXPECT_TRUE(owner->isMine(car->viewId));
  // A view id is its creator's actor number times 1000 plus a local part, so the division gives
  // back the owner. For actor 1 the ids run from 1000 to 1999.
  EXPECT_EQ(car->viewId / 1000, owner->localPlayer()->actorNumber);
  ASSERT_TRUE(pumpUntil([&] { return early.recorder->instantiated.size() == 1; }));
  EXPECT_FALSE(early->isMine(car->viewId));

  TestClient& late = inRoom("late", "objects");
  // Checked without further pumping: a player who is in the room has already been told of the
  // objects that were there before.
  ASSERT_EQ(late.recorder->instantiated.size(), 1u);
  const InstantiationRecord& seen = late.recorder->instantiated[0];
  EXPECT_EQ(seen.viewId, car->viewId);
  EXPECT_EQ(seen.ownerActor, owner->localPlayer()->actorNumber);
  EXPECT_EQ(seen.templateName, "Car");
  EXPECT_EQ(seen.position, (Vector3{1, 2, 3}));
  EXPECT_EQ(seen.rotation, (Rotation{0, 1, 0, 0}));
  // The late player also learns the owner, not only the object's place and rotation.
  EXPECT_EQ(late->ownerOf(car->viewId), owner->localPlayer()->actorNumber);

  // Leaving inactive keeps the slot but not the objects.
  owner->leaveRoom(true);
  for (TestClient* c : {&early, &late}) {
    ASSERT_TRUE(pumpUntil([&] { return c->recorder->destroyed.size() == 1; }));
    EXPECT_EQ(c->recorder->destroyed[0], car->viewId);
    // Zero is the answer for a view that no longer exists.
    EXPECT_EQ((*c)->ownerOf(car->viewId), 0);
  }
}

TEST_F(RoomTrafficTest, StreamsAreRelayedFromTheOwnerWithTheServerTimeOfSending) {
  TestClient& owner = inRoom("owner", "streams");
  TestClient& other = inRoom("other", "streams");
  auto car = owner->instantiate("Car", {}, {});
  ASSERT_TRUE(car.has_value());
  ASSERT_TRUE(pumpUntil([&] { return !other.recorder->instantiated.empty(); }));

  float sent = 0;
  ViewRecorder writer, reader;
  // The same number goes into the float and the vector, so the reader can check one against the
  // other. The third write, for example, is 3, then (3, 0, -3), then true.
  writer.writer = [&](StreamWriter& w) {
    sent += 1;
    w.write(sent);
    w.write(Vector3{sent, 0, -sent});
    w.write(true);
  };
  std::vector<float> received;
  std::vector<std::int64_t> lags;
  // Values have to be read in the order and with the types they were written.
  reader.reader = [&](StreamReader& r, const StreamInfo& info) {
    float value = r.readFloat();
    Vector3 position = r.readVector3();
    bool flag = r.readBool();
    // A failed assertion leaves only this lambda, so a bad read is reported and its value is not
    // recorded.
    ASSERT_FALSE(r.failed());
    EXPECT_EQ(position, (Vector3{value, 0, -value}));
    EXPECT_TRUE(flag);
    EXPECT_EQ(info.senderActor, owner->localPlayer()->actorNumber);
    received.push_back(value);
    // Compares the reader's own estimate of the server time with the time stamped on the stream,
    // so the result is the age of the data in milliseconds.
    lags.push_back(other->serverTimeMs() - info.sentServerTimeMs);
  };
  owner->registerView(car->viewId, &writer);
  other->registerView(car->viewId, &reader);

  // The test asks for at least five and for rising order, not for consecutive numbers, because
  // streams may be lost on the way but must not arrive out of order.
  ASSERT_TRUE(pumpUntil([&] { return received.size() >= 5; }));
  EXPECT_TRUE(std::is_sorted(received.begin(), received.end()));
  for (std::int64_t lag : lags) {
    EXPECT_GE(lag, -5);  // the clocks agree to within the loopback round trip
    EXPECT_LT(lag, 50);
  }
  EXPECT_EQ(writer.reads, 0);  // the owner only writes
  EXPECT_EQ(reader.writes, 0);  // a copy never writes
  // The recorders and the lambdas they call refer to locals of this test, so nothing may call them
  // after it returns.
  owner->unregisterView(car->viewId);
  other->unregisterView(car->viewId);
}

struct RecordingLoader : LevelLoader {
  std::vector<std::string> loaded;
  void loadLevel(const std::string& name) override { loaded.push_back(name); }
  // Reports a fixed half once any level was requested, which gives the progress check below a
  // known value.
  float progress() const override { return loaded.empty() ? 0.0f : 0.5f; }
};

TEST_F(RoomTrafficTest, TheMasterLoadsALevelAndSynchronisedPlayersFollow) {
  TestClient& master = inRoom("master", "levels");
  TestClient& follower = inRoom("follower", "levels");
  TestClient& unsynced = inRoom("unsynced", "levels");
  RecordingLoader masterLoader, followerLoader, unsyncedLoader, lateLoader;
  master->setLevelLoader(&masterLoader);
  follower->setLevelLoader(&followerLoader);
  // Only the follower turns this on. The third player has a loader too but no synchronising, so
  // its loader must stay unused.
  follower->setAutomaticallySyncScene(true);
  unsynced->setLevelLoader(&unsyncedLoader);

  EXPECT_FALSE(follower->loadLevel("GamePlay"));  // master only
  ASSERT_TRUE(master->loadLevel("GamePlay2"));
  // Checked before any pumping: the master's own loader is called directly and does not wait for
  // the server.
  EXPECT_EQ(masterLoader.loaded, (std::vector<std::string>{"GamePlay2"}));
  EXPECT_FLOAT_EQ(master->levelLoadingProgress(), 0.5f);
  ASSERT_TRUE(pumpUntil([&] { return !followerLoader.loaded.empty(); }));
  EXPECT_EQ(followerLoader.loaded, (std::vector<std::string>{"GamePlay2"}));

  // Connected but not yet in the room, so the loader and the synchronising are in place before
  // joining brings the current level.
  TestClient& late = connectedClient("late");
  late->setLevelLoader(&lateLoader);
  late->setAutomaticallySyncScene(true);
  late->joinRoom("levels");
  ASSERT_TRUE(pumpUntil([&] { return !lateLoader.loaded.empty(); }));
  EXPECT_EQ(lateLoader.loaded, (std::vector<std::string>{"GamePlay2"}));
  // By now two synchronised players have loaded the level, so an instruction to the third would
  // have had time to arrive.
  EXPECT_TRUE(unsyncedLoader.loaded.empty());
  // The loaders are locals and the clients live on in the fixture, so the pointers are cleared
  // before the test returns.
  for (TestClient* c : {&master, &follower, &unsynced, &late}) (*c)->setLevelLoader(nullptr);
}

TEST_F(RoomTrafficTest, AFloatPastTheIntegersDoesNotKeepAnyoneOut) {
  RoomOptions options;
  // 1e19 lies above the largest signed 64-bit integer, about 9.22e18, so it cannot be turned into
  // one. 2.0 has no fraction and could be mistaken for an integer on the way.
  options.customProperties = {{"big", 1e19}, {"whole", 2.0}};
  TestClient& host = inRoom("host", "floats", options);
  host->setPlayerProperties({{"score", 1e19}});
  // Lets the host's score reach the server before the guest joins, so that it is part of what the
  // guest receives on entry.
  pumpFor(5);
  TestClient& guest = inRoom("guest", "floats");
  ASSERT_TRUE(guest->inRoom());
  // The lookup is by type as well as by key, so a value that came back as an integer would give
  // null here.
  const double* big = findValue<double>(guest->currentRoom()->properties, "big");
  ASSERT_NE(big, nullptr);
  EXPECT_EQ(*big, 1e19);
  EXPECT_NE(findValue<double>(guest->currentRoom()->properties, "whole"), nullptr);  // still a float
  // Player properties are checked separately from room properties, since both have to survive the
  // join.
  const Player& hostSeen = guest->currentRoom()->players.at(host->localPlayer()->actorNumber);
  EXPECT_NE(findValue<double>(hostSeen.properties, "score"), nullptr);
}

}  // namespace
}  // namespace rooms::test
