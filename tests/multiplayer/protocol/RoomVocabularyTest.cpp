// The game's room options, random-match filter and property readings, on a real room server.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "multiplayer/protocol/GameRoomRules.h"
#include "multiplayer/protocol/PropertyKeys.h"
#include "multiplayer/protocol/RemoteCalls.h"
#include "multiplayer/protocol/RoomEvents.h"
#include "multiplayer/protocol/RoomOptionsFor.h"
#include "multiplayer/protocol/RoomReading.h"
#include "platform/rooms/protocol/ErrorCodes.h"
#include "servers/rooms/Room.h"
#include "servers/rooms/ServerCore.h"
#include "tests/rooms-harness/RoomsHarness.h"

namespace multiplayer {
namespace {

using rooms::test::Device;

// Records the codes of failed random joins, so a test can wait for a refusal and then check its
// reason.
struct Failures : rooms::RoomListener {
  std::vector<int> randomCodes;
  void onJoinRandomFailed(int code, const std::string&) override { randomCodes.push_back(code); }
};

class RoomVocabularyTest : public ::testing::Test {
 protected:
  // A harness that could not start reports it here, before a test tries to use its server.
  void SetUp() override { ASSERT_TRUE(harness.error().empty()) << harness.error(); }
  Device& device(const std::string& name) { return harness.addDevice(name, {}); }
  rooms::test::RoomsHarness harness;
};

TEST_F(RoomVocabularyTest, ARandomMatchFindsOnlyRandomRoomsAndTheListShowsOnlyNormalOnes) {
  Device& watcher = device("watcher");
  Device& host = device("host");
  Device& randomHost = device("random host");
  Device& seeker = device("seeker");
  Failures failures;
  seeker.client->addListener(&failures);
  struct Lobby : rooms::RoomListener {
    std::map<std::string, rooms::RoomInfo> entries;  // the latest of each room
    // An update is merged into the map and not taken as the whole list, so a room missing from a
    // later update keeps its last known entry.
    void onRoomListUpdate(const std::vector<rooms::RoomInfo>& update) override {
      for (const auto& e : update) entries[e.name] = e;
    }
  } lobby;
  watcher.client->addListener(&lobby);
  ASSERT_TRUE(watcher.client->connect());
  ASSERT_TRUE(harness.stepUntil([&] { return watcher.client->isConnectedAndReady(); }));
  // The watcher enters the lobby before either room exists, so it follows both from their
  // creation.
  ASSERT_TRUE(watcher.client->joinLobby());

  const std::string normal = newRoomName();
  ASSERT_TRUE(harness.enterRoom(host, normal, normalRoomOptions("Host", "Track1", 4)));
  const RandomMatchFilter filter = randomMatchFilter();
  ASSERT_TRUE(seeker.client->connect());
  ASSERT_TRUE(harness.stepUntil([&] { return seeker.client->isConnectedAndReady(); }));
  // At this point the only room on the server is the normal one, so a filter that failed to
  // exclude it would put the seeker inside instead of producing a failure code.
  ASSERT_TRUE(seeker.client->joinRandomRoom(filter.expected, filter.maxPlayers));
  ASSERT_TRUE(harness.stepUntil([&] { return !failures.randomCodes.empty(); }));
  EXPECT_EQ(failures.randomCodes[0], rooms::error::NoMatchFound) << "a normal room matched the random filter";

  const std::string random = newRoomName();
  ASSERT_TRUE(harness.enterRoom(randomHost, random, randomRoomOptions(4)));
  // The same filter is sent again on the same connection; the only difference is that a random
  // room now exists.
  ASSERT_TRUE(seeker.client->joinRandomRoom(filter.expected, filter.maxPlayers));
  ASSERT_TRUE(harness.stepUntil([&] { return seeker.client->inRoom(); }));
  EXPECT_EQ(seeker.client->currentRoom()->name, random);
  EXPECT_TRUE(isRandomRoom(seeker.client->currentRoom()->properties));
  EXPECT_EQ(seeker.client->currentRoom()->maxPlayers, 4);

  // The size test has to come first. Subscripting the map inserts a missing key, so asking for the
  // random room early would itself bring the size to two. The player count of 2 is the random host
  // plus the seeker.
  ASSERT_TRUE(harness.stepUntil([&] { return lobby.entries.size() == 2 && lobby.entries[random].playerCount == 2; }));
  EXPECT_TRUE(isShownInRoomList(lobby.entries[normal]));
  // The random room does reach the watcher's list; it is isShownInRoomList that keeps it from
  // being displayed.
  EXPECT_FALSE(isShownInRoomList(lobby.entries[random]));
  EXPECT_EQ(stringProperty(lobby.entries[normal].properties, RoomProperty::HostNickname), "Host");
  EXPECT_EQ(stringProperty(lobby.entries[normal].properties, RoomProperty::TrackName), "Track1");
}

TEST_F(RoomVocabularyTest, EveryKindOfGameRoomCarriesTheGamesRulesToTheServer) {
  const std::set<std::string, std::less<>> ownerOnly = {RemoteCall::RPCOnFinishRace, RemoteCall::UpdateTotalScore,
                                                        RemoteCall::LoadLapFinshed, RemoteCall::oilSpillPower,
                                                        RemoteCall::GhostPowerControle};
  struct Case {
    const char* kind;
    rooms::RoomOptions options;
  };
  // The last kind passes empty options, which shows that the rules do not depend on the caller
  // setting anything and add no properties of their own.
  for (const Case& c : {Case{"listed", normalRoomOptions("Host", "Track1", 4)}, Case{"random", randomRoomOptions(4)},
                        Case{"named in the launcher", {}}}) {
    // Every case gets its own host, because the earlier hosts are still in their rooms.
    Device& host = device(std::string("host of a ") + c.kind + " room");
    ASSERT_TRUE(host.client->connect());
    ASSERT_TRUE(harness.stepUntil([&] { return host.client->isConnectedAndReady(); }));
    const std::string name = newRoomName();
    ASSERT_TRUE(createGameRoom(*host.client, name, c.options));
    ASSERT_TRUE(harness.stepUntil([&] { return host.client->inRoom(); })) << c.kind;
    // Reads the server's own room, not the client's view of it, since the rules have to hold where
    // events and calls are handled. The wait for inRoom above ensures that the room exists by now.
    const rooms::server::Room* room = harness.server().core().findRoom(name);
    ASSERT_NE(room, nullptr) << c.kind;
    // A count of one together with the RaceStart test below proves that no other event is reserved
    // for the master.
    EXPECT_EQ(room->masterOnlyEvents.count(), 1u) << c.kind;
    EXPECT_TRUE(room->masterOnlyEvents.test(RoomEvent::RaceStart)) << c.kind;
    EXPECT_FALSE(room->masterOnlyEvents.test(RoomEvent::Finish)) << c.kind << ": every player reports its own finish";
    EXPECT_EQ(room->ownerOnlyCalls, ownerOnly) << c.kind;
    EXPECT_EQ(room->properties, c.options.customProperties) << c.kind << ": the rules replaced the room's options";
  }
}

TEST(RoomListEntry, ShowsOnlyOpenNormalRoomsWithPlayersHostAndTrack) {
  const rooms::Properties listedKeys{{RoomProperty::HostNickname, "h"}, {RoomProperty::TrackName, "t"}};
  // Starts from an entry that is shown and applies one change to it, so each hidden variant fails
  // for a single reason.
  auto entry = [&](auto change) {
    rooms::RoomInfo info{"r", 1, 4, true, listedKeys, false};
    change(info);
    return info;
  };
  EXPECT_TRUE(isShownInRoomList(entry([](rooms::RoomInfo&) {})));
  const rooms::RoomInfo hidden[] = {
      entry([](rooms::RoomInfo& i) { i.isOpen = false; }),
      entry([](rooms::RoomInfo& i) { i.playerCount = 0; }),
      entry([](rooms::RoomInfo& i) { i.removedFromList = true; }),
      entry([](rooms::RoomInfo& i) { i.properties.erase(RoomProperty::HostNickname); }),
      entry([](rooms::RoomInfo& i) { i.properties.erase(RoomProperty::TrackName); }),
      entry([](rooms::RoomInfo& i) { i.properties.clear(); }),
      entry([](rooms::RoomInfo& i) { i.properties[RoomProperty::RandomRoom] = false; }),  // presence counts
  };
  for (const rooms::RoomInfo& info : hidden) EXPECT_FALSE(isShownInRoomList(info));
}

TEST(PlayerProperties, ReadyLoadingAndCarChoiceReadAbsentOrMistypedValuesAsAbsent) {
  struct Case {
    rooms::Properties properties;
    bool ready;
    bool loading;
    bool hasCar;
  };
  // Values of the wrong type are not converted: the integer 1 is not ready, "yes" is not loading,
  // and a colour of 2.0 is no colour. A car needs both its name and its colour. The last row holds
  // 2^40, whose low 32 bits are all zero, so plain narrowing would turn it into the valid-looking
  // colour 0; it has to read as no choice instead.
  const Case cases[] = {
      {{}, false, false, false},
      {{{"ir", true}, {"il", true}, {"cn", "Viper"}, {"cci", std::int64_t{2}}}, true, true, true},
      {{{"ir", std::int64_t{1}}, {"il", "yes"}}, false, false, false},
      {{{"cn", "Viper"}}, false, false, false},
      {{{"cn", "Viper"}, {"cci", 2.0}}, false, false, false},
      {{{"cn", "Viper"}, {"cci", std::int64_t{1} << 40}}, false, false, false},
  };
  for (const Case& c : cases) {
    rooms::Player player;
    player.properties = c.properties;
    EXPECT_EQ(isReady(player), c.ready);
    EXPECT_EQ(isLoading(player), c.loading);
    EXPECT_EQ(carChoice(player).has_value(), c.hasCar);
  }
  rooms::Player chosen;
  chosen.properties = cases[1].properties;
  EXPECT_EQ(carChoice(chosen)->caption, "Viper");
  EXPECT_EQ(carChoice(chosen)->colorIndex, 2);
}

TEST(RoomName, IsARandomVersionFourIdentifierInItsHyphenatedForm) {
  std::set<std::string> names;
  for (int i = 0; i < 50; ++i) {
    const std::string name = newRoomName();
    // Stops the test on a short name, because the checks below index up to position 23.
    ASSERT_EQ(name.size(), 36u);
    for (std::size_t at : {8u, 13u, 18u, 23u}) EXPECT_EQ(name[at], '-') << name;
    // The hyphens split the name 8-4-4-4-12. Position 14 opens the third group and holds the
    // version; position 19 opens the fourth, where the variant's leading bits 10 leave only 8, 9,
    // a or b.
    EXPECT_EQ(name[14], '4') << name;
    EXPECT_NE(std::string("89ab").find(name[19]), std::string::npos) << name;
    EXPECT_EQ(name.find_first_not_of("0123456789abcdef-"), std::string::npos) << name;
    names.insert(name);
  }
  // The set drops duplicates, so 50 entries mean that all 50 names differ.
  EXPECT_EQ(names.size(), 50u);
}

}  // namespace
}  // namespace multiplayer
