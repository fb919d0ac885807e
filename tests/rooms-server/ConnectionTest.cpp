// Connecting: identity and version checks, regions, and the synchronised server clock.
#include "platform/rooms/protocol/ErrorCodes.h"
#include "platform/rooms/protocol/ProtocolVersion.h"
#include "tests/rooms-server/RoomsFixture.h"

namespace rooms::test {
namespace {

// Drives clients through connection attempts that succeed, are refused or time out, each set up by
// altering one part of the fixture's settings. connect() only reports whether an attempt could
// start; the outcome arrives later, so the tests pump until the recorder or the client state shows
// it. Raw peers stand in where a test has to choose the first message itself.
class ConnectionTest : public RoomsFixture {};

TEST_F(ConnectionTest, RefusesAnotherApplicationOrVersionWithItsCause) {
  struct Case {
    const char* appId;
    const char* appVersion;
  };
  // Each case changes one field and keeps the other valid, so version "0.9" and application
  // "other-game" are each shown to be enough for a refusal.
  for (const Case& c : {Case{"racing", "0.9"}, Case{"other-game", "1.0"}}) {
    ClientSettings settings = clientSettings();
    settings.appId = c.appId;
    settings.appVersion = c.appVersion;
    TestClient& client = addClient("late", settings);
    ASSERT_TRUE(client->connect());
    ASSERT_TRUE(pumpUntil([&] { return !client.recorder->disconnects.empty(); })) << c.appId << " " << c.appVersion;
    const DisconnectCause& cause = client.recorder->disconnects.front();
    EXPECT_EQ(cause.reason, DisconnectReason::Refused);
    EXPECT_NE(cause.message.find("expected \"racing\" version \"1.0\""), std::string::npos) << cause.message;
    // The refusal comes before the client ever reports itself connected to the master.
    EXPECT_EQ(client.recorder->connectedToMaster, 0);
    EXPECT_EQ(client->state(), ClientState::Disconnected);
  }
}

TEST_F(ConnectionTest, RefusesAnotherProtocolVersionAndSilenceBeforeHello) {
  // The peers are held through unique_ptr, so this reference stays good when the second one is
  // added.
  RawPeer& wrongVersion = *rawPeers.emplace_back(std::make_unique<RawPeer>(server->port()));
  RawPeer& noHello = *rawPeers.emplace_back(std::make_unique<RawPeer>(server->port()));
  ASSERT_TRUE(pumpUntil([&] { return wrongVersion.connected() && noHello.connected(); }));
  // The application and its version are the ones the server expects, which leaves the protocol
  // number as the only reason to refuse.
  wrongVersion.send(Hello{ProtocolVersion + 1, "racing", "1.0", "x"});
  noHello.send(JoinLobby{});
  ASSERT_TRUE(pumpUntil([&] { return wrongVersion.disconnected() && noHello.disconnected(); }));
  ASSERT_EQ(wrongVersion.received<Goodbye>().size(), 1u);
  EXPECT_EQ(wrongVersion.received<Goodbye>()[0].cause, error::ProtocolMismatch);
  ASSERT_EQ(noHello.received<Goodbye>().size(), 1u);
  EXPECT_EQ(noHello.received<Goodbye>()[0].cause, error::HelloExpected);
  // The lobby request sent in place of a hello is not carried out before the goodbye.
  EXPECT_TRUE(noHello.received<LobbyJoined>().empty());
}

TEST_F(ConnectionTest, EmptyRegionPicksTheRegionThatAnswers) {
  ClientSettings settings = clientSettings();
  // A second region whose address nobody serves: it never answers the ping.
  settings.regions.insert(settings.regions.begin(), RegionAddress{"silent", "127.0.0.1", 9});
  // The silent region has to run out of time before it counts as unanswered, so this bounds how
  // long the choice takes.
  settings.regionPingTimeoutMs = 300;
  TestClient& client = addClient("picky", settings);
  ASSERT_TRUE(client->connect());
  ASSERT_TRUE(pumpUntil([&] { return client->isConnectedAndReady(); }));
  // The silent region was put at the front of the list, so simply taking the first entry would
  // fail here.
  EXPECT_EQ(client->currentRegion(), Region);
  // Results keep the order of the settings: index 0 is the silent region, marked -1, and index 1
  // is the one that answered.
  ASSERT_EQ(client->regionPings().size(), 2u);
  EXPECT_EQ(client->regionPings()[0].pingMs, -1);
  EXPECT_GE(client->regionPings()[1].pingMs, 0);
}

TEST_F(ConnectionTest, FixedRegionMustBeListedAndServedByItsServer) {
  TestClient& unknown = addClient("u");
  unknown->setFixedRegion("nowhere");
  // A region missing from the list is rejected on the spot, without any pumping.
  EXPECT_FALSE(unknown->connect());

  ClientSettings settings = clientSettings();
  settings.regions[0].token = "elsewhere";  // the list says our server serves another region
  TestClient& mislisted = addClient("m", settings);
  // The client cannot see the wrong token by itself, so the attempt starts and the mismatch only
  // appears once the server is reached.
  ASSERT_TRUE(mislisted->connect());
  ASSERT_TRUE(pumpUntil([&] { return !mislisted.recorder->disconnects.empty(); }));
  EXPECT_EQ(mislisted.recorder->disconnects[0].reason, DisconnectReason::RegionMismatch);
}

TEST_F(ConnectionTest, ServerTimeIsSynchronisedOnTheClient) {
  TestClient& client = connectedClient("clock");
  pumpFor(20);
  // Loopback round trips are well under a few milliseconds; the estimate lands within them.
  EXPECT_NEAR(static_cast<double>(client->serverTimeMs()), static_cast<double>(serverNowMs()), 15.0);
}

TEST_F(ConnectionTest, ConnectingToNobodyFailsWithACause) {
  ClientSettings settings = clientSettings();
  settings.regions = {RegionAddress{"silent", "127.0.0.1", 9}};
  settings.connectTimeoutMs = 200;
  TestClient& client = addClient("alone", settings);
  // Starting succeeds even though nobody listens; the failure is reported after the timeout as a
  // disconnect with its cause.
  ASSERT_TRUE(client->connect());
  ASSERT_TRUE(pumpUntil([&] { return !client.recorder->disconnects.empty(); }));
  EXPECT_EQ(client.recorder->disconnects[0].reason, DisconnectReason::ConnectFailed);
}

}  // namespace
}  // namespace rooms::test
