// The lobby's room list and matchmaking: create, join by name, join random, and their failures.
#include "platform/rooms/protocol/ErrorCodes.h"
#include "tests/rooms-server/RoomsFixture.h"

namespace rooms::test {
namespace {

// Runs several clients against one server to check what the lobby shows and which room a request
// ends up in. Hosts create rooms through the fixture, while watchers and seekers act from the
// lobby or the master connection. Every request is asynchronous, so a test pumps until the
// recorder holds the expected list entry or failure, and only then reads it. Properties reach the
// lobby only if the room names them in its lobbyProperties.
class LobbyTest : public RoomsFixture {};

// "secret" is set on the room but left out of lobbyProperties, which lets the list test prove that
// it is held back. The room has no "rr" key either, so the random-join test uses it as the room
// that must not match.
RoomOptions listedRoom() {
  RoomOptions options;
  options.maxPlayers = 4;
  options.customProperties = {{"rc", "host"}, {"tn", "track-1"}, {"secret", 7}};
  options.lobbyProperties = {"rc", "tn"};
  return options;
}

TEST_F(LobbyTest, ListShowsRoomsWithListedPropertiesAndFollowsTheirChanges) {
  TestClient& watcher = connectedClient("watcher");
  ASSERT_TRUE(watcher->joinLobby());
  ASSERT_TRUE(pumpUntil([&] { return watcher->inLobby(); }));
  // The list must already be there once inLobby() is true; the test does not pump again before
  // reading it.
  ASSERT_FALSE(watcher.recorder->roomLists.empty());  // the whole list, empty so far
  EXPECT_TRUE(watcher.recorder->roomLists.back().empty());

  TestClient& host = inRoom("host", "alpha", listedRoom());
  ASSERT_TRUE(pumpUntil([&] { return watcher.recorder->latestEntry("alpha") != nullptr; }));
  const RoomInfo* entry = watcher.recorder->latestEntry("alpha");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->playerCount, 1);
  EXPECT_EQ(entry->maxPlayers, 4);
  EXPECT_TRUE(entry->isOpen);
  EXPECT_FALSE(entry->removedFromList);
  EXPECT_EQ(entry->properties, (Properties{{"rc", "host"}, {"tn", "track-1"}}));  // "secret" is not listed

  inRoom("guest", "alpha");
  // Waits for the wanted state and not just for the next update, since entries recorded earlier
  // still show one player.
  ASSERT_TRUE(pumpUntil([&] {
    return watcher.recorder->latestEntryIs("alpha", [](const RoomInfo& e) { return e.playerCount == 2; });
  }));

  // Changes a listed and an unlisted property together; the entry must show the new "tn" and still
  // no "secret".
  host->setRoomProperties({{"tn", "track-2"}, {"secret", 8}});
  ASSERT_TRUE(pumpUntil([&] {
    return watcher.recorder->latestEntryIs("alpha", [](const RoomInfo& e) {
      return e.properties == Properties{{"rc", "host"}, {"tn", "track-2"}};
    });
  }));

  // Closing keeps the room in the list with isOpen false, whereas hiding it below reports the
  // entry as removed.
  host->setRoomOpen(false);
  ASSERT_TRUE(pumpUntil([&] {
    return watcher.recorder->latestEntryIs("alpha", [](const RoomInfo& e) { return !e.isOpen; });
  }));

  host->setRoomVisible(false);
  ASSERT_TRUE(pumpUntil([&] {
    return watcher.recorder->latestEntryIs("alpha", [](const RoomInfo& e) { return e.removedFromList; });
  }));
  // A later lobby member does not see the invisible room at all.
  TestClient& late = connectedClient("late");
  late->joinLobby();
  ASSERT_TRUE(pumpUntil([&] { return late->inLobby() && !late.recorder->roomLists.empty(); }));
  EXPECT_EQ(late.recorder->latestEntry("alpha"), nullptr);
}

TEST_F(LobbyTest, LeavingTheRoomReturnsToTheLobby) {
  TestClient& c = connectedClient("roamer");
  c->joinLobby();
  ASSERT_TRUE(pumpUntil([&] { return c->inLobby(); }));
  c->createRoom("solo", {});
  ASSERT_TRUE(pumpUntil([&] { return c->inRoom(); }));
  EXPECT_FALSE(c->inLobby());
  c->leaveRoom(false);
  ASSERT_TRUE(pumpUntil([&] { return c->inLobby(); }));
  // One join was asked for and the second followed by itself on leaving the room, with no further
  // joinLobby() call.
  EXPECT_EQ(c.recorder->joinedLobby, 2);
  // The room went with its last player.
  EXPECT_FALSE(c.recorder->latestEntryIs("solo", [](const RoomInfo& e) { return !e.removedFromList; }));
}

// Prepares a full room ("pair", two of two) and a closed one ("shut"), then lets one client run
// into every failure in turn.
TEST_F(LobbyTest, CreateAndJoinFailuresCarryTheirCodes) {
  RoomOptions two;
  two.maxPlayers = 2;
  TestClient& host = inRoom("host", "pair", two);
  inRoom("second", "pair");
  inRoom("closer", "shut");
  // The last client added is "closer", the only player in "shut" and therefore its master, who may
  // change the room's flags.
  clients.back()->client->setRoomOpen(false);
  // Nothing is recorded to wait for here, so a few steps give the server time to close the room
  // before anyone tries to join it.
  pumpFor(5);

  struct Case {
    const char* what;
    std::function<void(RoomClient&)> attempt;
    std::string operation;
    int code;
  };
  const std::vector<Case> cases = {
      {"join a missing room", [](RoomClient& c) { c.joinRoom("nope"); }, "join", error::RoomNotFound},
      {"join a full room", [](RoomClient& c) { c.joinRoom("pair"); }, "join", error::RoomFull},
      {"join a closed room", [](RoomClient& c) { c.joinRoom("shut"); }, "join", error::RoomClosed},
      {"create a taken name", [](RoomClient& c) { c.createRoom("pair", {}); }, "create", error::RoomNameTaken},
      {"create too many players",
       [](RoomClient& c) {
         RoomOptions big;
         big.maxPlayers = 65;
         c.createRoom("huge", big);
       },
       "create", error::InvalidRequest},
      {"random without a match", [](RoomClient& c) { c.joinRandomRoom({{"rr", true}}, 0); }, "random",
       error::NoMatchFound},
  };
  TestClient& seeker = connectedClient("seeker");
  for (const Case& c : cases) {
    // The same client makes every attempt, so old failures are cleared to make index 0 belong to
    // the current case. This also shows that a failure leaves the client able to try again.
    seeker.recorder->failures.clear();
    c.attempt(*seeker);
    ASSERT_TRUE(pumpUntil([&] { return !seeker.recorder->failures.empty(); })) << c.what;
    EXPECT_EQ(seeker.recorder->failures[0].operation, c.operation) << c.what;
    EXPECT_EQ(seeker.recorder->failures[0].code, c.code) << c.what;
    EXPECT_FALSE(seeker.recorder->failures[0].message.empty()) << c.what;
    EXPECT_FALSE(seeker->inRoom()) << c.what;
  }
  // The refused join and the refused create left the full room as it was.
  EXPECT_EQ(host->currentRoom()->playerCount(), 2);
}

TEST_F(LobbyTest, JoinRandomTakesOnlyARoomWithTheExpectedProperties) {
  inRoom("normal", "plain", listedRoom());
  RoomOptions random;
  random.customProperties = {{"rr", true}};
  random.lobbyProperties = {"rr"};
  inRoom("randomHost", "lucky", random);
  // Random rooms of another size do not match a size filter.
  TestClient& sized = connectedClient("sized");
  // The second argument asks for a room of that size: "lucky" has the right property but was not
  // made for 3 players. The 0 used below accepts any size.
  sized->joinRandomRoom({{"rr", true}}, 3);
  ASSERT_TRUE(pumpUntil([&] { return !sized.recorder->failures.empty(); }));
  EXPECT_EQ(sized.recorder->failures[0].code, error::NoMatchFound);

  // Repeated because the choice is random: a filter that let "plain" through could still pick
  // "lucky" once by luck.
  for (int i = 0; i < 3; ++i) {
    TestClient& seeker = connectedClient("seeker" + std::to_string(i));
    seeker->joinRandomRoom({{"rr", true}}, 0);
    ASSERT_TRUE(pumpUntil([&] { return seeker->inRoom(); }));
    const CurrentRoom* joined = seeker->currentRoom();
    ASSERT_NE(joined, nullptr);
    EXPECT_EQ(joined->name, "lucky");
  }
}

TEST_F(LobbyTest, ActorNumbersArePositiveUniqueAndInJoiningOrder) {
  std::vector<int> actors;
  for (const char* name : {"a", "b", "c", "d"}) {
    TestClient& c = inRoom(name, "order");
    actors.push_back(c->localPlayer()->actorNumber);
  }
  EXPECT_EQ(actors, (std::vector<int>{1, 2, 3, 4}));
  // The first client hears of later joiners through messages, so it needs a few steps before its
  // player list is complete.
  pumpFor(5);
  std::vector<Player> list = clients.front()->client->playerList();
  ASSERT_EQ(list.size(), 4u);
  // The list follows joining order, so index 2 is the third player to join.
  EXPECT_EQ(list[2].nickname, "c");
  EXPECT_TRUE(clients.front()->client->isMasterClient());
}

}  // namespace
}  // namespace rooms::test
