// The server's abuse limits: connections and connection attempts per address, rooms per connection, the
// lobby list in pages, and kept slots that only their own account takes back.
#include <chrono>
#include <thread>

#include "platform/rooms/protocol/ErrorCodes.h"
#include "tests/rooms-harness/TestTickets.h"
#include "tests/rooms-server/RoomsFixture.h"

namespace rooms::test {
namespace {

class LimitsTest : public RoomsFixture {
 protected:
  // Starts from the fixture's settings and lowers two limits, so that a fourth connection from an
  // address or a third room in a minute already goes over.
  server::ServerConfig serverConfig() override {
    server::ServerConfig config = RoomsFixture::serverConfig();
    config.maxPeersPerAddress = 3;
    config.roomsPerMinute = 2;
    return config;
  }
  // Steps for `ms` of real time.
  void pumpForMs(int ms) {
    // The end is set by the steady clock and not by a number of steps, so time-based behaviour
    // such as connection retries gets its full interval, and a change of the system time does not
    // affect it.
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < until) pump();
  }
  std::vector<RawPeer*> peersFrom(const char* address, int count) {
    std::vector<RawPeer*> peers;
    // The fixture's rawPeers owns the peers and the returned pointers only borrow them. They stay
    // valid when more are added, because each peer sits in its own heap allocation.
    for (int i = 0; i < count; ++i) peers.push_back(rawPeers.emplace_back(std::make_unique<RawPeer>(server->port(), address)).get());
    return peers;
  }
  static int connectedCount(const std::vector<RawPeer*>& peers) {
    int n = 0;
    // A raw peer never clears its connected flag, so this counts peers that have connected at some
    // time, including those disconnected since.
    for (const RawPeer* p : peers) n += p->connected() ? 1 : 0;
    return n;
  }
};

TEST_F(LimitsTest, OneAddressHoldsAtMostItsShareOfConnections) {
  std::vector<RawPeer*> crowd = peersFrom("127.0.0.2", 4);
  ASSERT_TRUE(pumpUntil([&] { return connectedCount(crowd) == 3; }));
  // Waits on after the third connection so that the fourth peer's repeated attempts have time to
  // get through if the limit did not hold.
  pumpForMs(400);
  EXPECT_EQ(connectedCount(crowd), 3);
  EXPECT_EQ(server->peerCount(), 3u);
  // Another address is served as usual.
  std::vector<RawPeer*> neighbour = peersFrom("127.0.0.3", 1);
  EXPECT_TRUE(pumpUntil([&] { return connectedCount(neighbour) == 1; }));
}

class ConnectRateTest : public LimitsTest {
 protected:
  // Builds on RoomsFixture's settings and skips those of LimitsTest. Otherwise the share of 3
  // connections per address would apply here too and blur which limit refused a peer.
  server::ServerConfig serverConfig() override {
    server::ServerConfig config = RoomsFixture::serverConfig();
    config.connectsPerSecondPerAddress = 1;
    config.connectBurstPerAddress = 4;
    return config;
  }
};

TEST_F(ConnectRateTest, ConnectionAttemptsBeyondTheAddresssBudgetAreDropped) {
  // Four attempts in the burst; each later one waits for the budget's one a second.
  int connected = 0;
  // The first four connect on the burst. The last two wait 150 ms each and fail, about 300 ms in
  // all, which is well short of the second needed to earn another attempt.
  for (int i = 0; i < 6; ++i) {
    RawPeer peer(server->port(), "127.0.0.4");
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(150);
    while (!peer.connected() && std::chrono::steady_clock::now() < until) {
      // This peer is a local and not in the fixture's list, so the loop has to service both ends
      // itself.
      server->serviceOnce(1);
      peer.service();
    }
    connected += peer.connected() ? 1 : 0;
  }
  EXPECT_EQ(connected, 4);
  // At least two and not exactly two, because ENet repeats an unanswered connect request and each
  // repeat can be refused again.
  EXPECT_GE(server->stats().connectsRefused, 2u);
}

TEST_F(LimitsTest, AConnectionCreatesOnlySoManyRoomsAMinute) {
  TestClient& c = connectedClient("builder");
  for (const char* name : {"one", "two", "three"}) {
    c->createRoom(name, {});
    // Ends on success or on failure, so the refused third room does not run into the timeout.
    ASSERT_TRUE(pumpUntil([&] { return c->inRoom() || !c.recorder->failures.empty(); })) << name;
    if (c->inRoom()) {
      // The client must be out of the room before it can create the next one.
      c->leaveRoom(true);  // the slot is kept: the room stays for its time-to-live
      ASSERT_TRUE(pumpUntil([&] { return !c->inRoom(); }));
    }
  }
  ASSERT_EQ(c.recorder->failures.size(), 1u);
  EXPECT_EQ(c.recorder->failures[0].code, error::OverLimit);
  // The two rooms left behind still exist, and the refused third one was never made.
  EXPECT_EQ(server->roomCount(), 2u);
}

class KeptSlotTest : public RoomsFixture {};

TEST_F(KeptSlotTest, AKeptSlotGoesBackOnlyToItsOwnAccount) {
  TestClient& host = inRoom("host", "kept");
  RawPeer& leaver = rawPeer("kept", "account-a");
  // Copied out of the temporary vector, since the token and the actor number are needed after this
  // connection has left.
  const RoomJoined joined = leaver.received<RoomJoined>().at(0);
  leaver.send(LeaveRoom{true});
  ASSERT_TRUE(pumpUntil([&] { return !leaver.received<RoomLeft>().empty(); }));

  // An empty room name gives a peer that has not joined anything, so the join with the token can
  // be sent by hand.
  RawPeer& other = rawPeer({}, "account-b");
  // The token is genuine and only the account differs, so the refusal comes from the account check
  // alone.
  other.send(JoinRoom{"kept", joined.rejoinToken});
  ASSERT_TRUE(pumpUntil([&] { return !other.received<OperationFailed>().empty(); }));
  EXPECT_EQ(other.received<OperationFailed>()[0].code, error::NotAllowed);

  RawPeer& back = rawPeer({}, "account-a");
  // The same token still works for its owner, so the failed attempt by the other account has not
  // used it up.
  back.send(JoinRoom{"kept", joined.rejoinToken});
  ASSERT_TRUE(pumpUntil([&] { return !back.received<RoomJoined>().empty(); }));
  // Getting the old actor number back shows that the kept slot was resumed and no new one was
  // given out.
  EXPECT_EQ(back.received<RoomJoined>()[0].actor, joined.actor);
  EXPECT_TRUE(host->inRoom());
}

class LobbyPagesTest : public RoomsFixture {};

TEST_F(LobbyPagesTest, ALongListComesInPagesAndTheClientSeesItWhole) {
  // 24 rooms of 8 listed 500-byte properties: about 100 KB of entries, more than one page.
  RoomOptions heavy;
  for (int k = 0; k < 8; ++k) {
    std::string key = "p" + std::to_string(k);
    heavy.customProperties[key] = std::string(500, static_cast<char>('a' + k));
    // Only properties named here are listed in the lobby, and without them the entries would be
    // too small to fill a page.
    heavy.lobbyProperties.push_back(key);
  }
  for (int i = 0; i < 24; ++i) inRoom("host" + std::to_string(i), "heavy-" + std::to_string(i), heavy);
  TestClient& watcher = connectedClient("watcher");
  RawPeer& raw = rawPeer();
  watcher->joinLobby();
  raw.send(JoinLobby{});
  ASSERT_TRUE(pumpUntil([&] { return !watcher.recorder->roomLists.empty(); }));
  // The raw peer sees the pages one by one, so it has to wait for the one marked last and not just
  // for the first.
  ASSERT_TRUE(pumpUntil([&] { return !raw.received<RoomList>().empty() && raw.received<RoomList>().back().last; }));
  // The client reports a single list of 24 rooms, however many pages it arrived in.
  EXPECT_EQ(watcher.recorder->roomLists.size(), 1u);
  EXPECT_EQ(watcher.recorder->roomLists[0].size(), 24u);
  auto pages = raw.received<RoomList>();
  ASSERT_GE(pages.size(), 2u);
  std::size_t entries = 0;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    // The mark must be on the final page only; an earlier one would make a reader stop with part
    // of the list.
    EXPECT_EQ(pages[i].last, i + 1 == pages.size());
    entries += pages[i].rooms.size();
  }
  // The sum over all pages would exceed 24 if a room were repeated and fall short if one were left
  // out.
  EXPECT_EQ(entries, 24u);
}

}  // namespace
}  // namespace rooms::test
