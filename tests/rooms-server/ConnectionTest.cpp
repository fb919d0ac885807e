// Connecting: identity, version and room-ticket checks, regions, and the synchronised server clock.
#include "platform/rooms/protocol/ErrorCodes.h"
#include "platform/rooms/protocol/Limits.h"
#include "platform/rooms/protocol/ProtocolVersion.h"
#include "platform/tickets/KeyText.h"
#include "platform/tickets/RoomTicket.h"
#include "tests/rooms-harness/TestTickets.h"
#include "tests/rooms-server/RoomsFixture.h"

namespace rooms::test {
namespace {

// Checks how the fixture's server and the client accept or refuse a connection, by application,
// protocol version, ticket, nickname and region, and how close the client's estimate of the server
// clock comes. A test starts a connection, pumps until the outcome has arrived and then reads what
// the client's recorder or the raw peer collected. A true result from connect() means only that
// the attempt began; refusals and failures come later as a disconnect with its cause. Raw peers
// serve where the test must choose the messages itself, such as a hello with another protocol
// version or a ticket made for another connection.
class ConnectionTest : public RoomsFixture {};

TEST_F(ConnectionTest, RefusesAnotherApplicationOrVersionWithItsCause) {
  struct Case {
    const char* appId;
    const char* appVersion;
  };
  // Each case has one wrong field and one right one, so the version and the application are each
  // shown to be refused alone.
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
    // The client must not have reported itself connected at some moment before the refusal.
    EXPECT_EQ(client.recorder->connectedToMaster, 0);
    EXPECT_EQ(client->state(), ClientState::Disconnected);
  }
}

TEST_F(ConnectionTest, RefusesAnotherProtocolVersionAndSilenceBeforeHello) {
  // The vector owns the peer through a pointer, so this reference stays valid when the next
  // emplace_back makes the vector grow.
  RawPeer& wrongVersion = *rawPeers.emplace_back(std::make_unique<RawPeer>(server->port()));
  RawPeer& noHello = *rawPeers.emplace_back(std::make_unique<RawPeer>(server->port()));
  ASSERT_TRUE(pumpUntil([&] { return wrongVersion.connected() && noHello.connected(); }));
  // The ticket field is empty too, so expecting ProtocolMismatch also shows that the version is
  // judged before the ticket.
  wrongVersion.send(Hello{ProtocolVersion + 1, "racing", "1.0", "x", {}});
  // As a first message this must be refused and not acted on, hence the check below that no
  // LobbyJoined came back.
  noHello.send(JoinLobby{});
  ASSERT_TRUE(pumpUntil([&] { return wrongVersion.disconnected() && noHello.disconnected(); }));
  ASSERT_EQ(wrongVersion.received<Goodbye>().size(), 1u);
  EXPECT_EQ(wrongVersion.received<Goodbye>()[0].cause, error::ProtocolMismatch);
  ASSERT_EQ(noHello.received<Goodbye>().size(), 1u);
  EXPECT_EQ(noHello.received<Goodbye>()[0].cause, error::HelloExpected);
  EXPECT_TRUE(noHello.received<LobbyJoined>().empty());
}

TEST_F(ConnectionTest, AConnectionWithoutAValidTicketIsRefusedWithItsCause) {
  // A proper key pair whose public half the server does not hold: its tickets are well formed, but
  // their signature does not verify.
  const tickets::KeyPair forger = tickets::generateKeyPair();
  // Turns a function that makes a ticket text into a TicketSource that answers at once, inside the
  // call.
  auto source = [](std::function<std::string(const std::string& region, const std::string& key)> make) -> TicketSource {
    return [make](const std::string& region, const std::string& key, std::function<void(TicketAnswer)> answer) {
      answer({make(region, key), {}});
    };
  };
  // The key is captured by reference and must outlive the source; both keys used here do, one
  // being static and the other local to the test. The ticket names the session key the client
  // passes in, so a case fails only for its lifetime or its signer.
  auto signedFor = [&](const tickets::SecretKey& key, std::int64_t lifetime, std::string region = Region) {
    return source([&key, lifetime, region](const std::string&, const std::string& sessionKey) {
      return signRoomTicket(key, "racing", region, {"account-late", "late"}, sessionKey, lifetime);
    });
  };
  struct Case {
    const char* what;
    TicketSource tickets;
    const char* cause;
  };
  // A lifetime of -5 makes a ticket that has expired by the time it is signed. The forged one gets
  // 60, so that expiry cannot be what refuses it.
  const Case cases[] = {
      {"no ticket", source([](auto&, auto&) { return std::string(); }), "no room ticket"},
      {"garbage", source([](auto&, auto&) { return std::string("not-a-ticket"); }), "malformed ticket"},
      {"expired", signedFor(testTicketKeys().secretKey, -5), "expired ticket"},
      {"forged", signedFor(forger.secretKey, 60), "bad ticket signature"},
  };
  for (const Case& c : cases) {
    ClientSettings settings = clientSettings();
    settings.ticketSource = c.tickets;
    TestClient& client = addClient("late", settings);
    ASSERT_TRUE(client->connect());
    ASSERT_TRUE(pumpUntil([&] { return !client.recorder->disconnects.empty(); })) << c.what;
    const DisconnectCause& cause = client.recorder->disconnects.front();
    EXPECT_EQ(cause.reason, DisconnectReason::Refused) << c.what;
    EXPECT_EQ(cause.message, std::string("room ticket refused: ") + c.cause) << c.what;
    EXPECT_EQ(client.recorder->connectedToMaster, 0) << c.what;
  }
}

TEST_F(ConnectionTest, AnotherConnectionsTicketIsRefusedAndTheOwnersConnectionIsBound) {
  // A ticket seen on the way, presented from another connection: it names the owner's key, not the thief's.
  RawPeer& owner = *rawPeers.emplace_back(std::make_unique<RawPeer>(server->port()));
  RawPeer& thief = *rawPeers.emplace_back(std::make_unique<RawPeer>(server->port()));
  ASSERT_TRUE(pumpUntil([&] { return owner.connected() && thief.connected(); }));
  // Made from the owner's session key once both peers are connected. Both present this same text,
  // so the connection is the only difference between them.
  std::string ticket = signRoomTicket(testTicketKeys().secretKey, "racing", Region, {"account-owner", "owner"},
                                      owner.sessionKey());
  thief.hello(ticket);
  // The thief gets as far as a sealed connection, so what refuses it is the ticket and not the key
  // exchange.
  ASSERT_TRUE(pumpUntil([&] { return thief.sealed(); }));
  thief.send(JoinLobby{});
  ASSERT_TRUE(pumpUntil([&] { return thief.disconnected(); }));
  ASSERT_EQ(thief.received<Goodbye>().size(), 1u);
  EXPECT_EQ(thief.received<Goodbye>()[0].cause, error::TicketRefused);
  EXPECT_EQ(thief.received<Goodbye>()[0].message, "room ticket refused: the ticket was made for another connection");
  EXPECT_TRUE(thief.received<LobbyJoined>().empty());

  // Presented after the thief's attempt, which must not have used the ticket up.
  owner.hello(ticket);
  ASSERT_TRUE(pumpUntil([&] { return owner.sealed(); }));
  owner.send(JoinLobby{});
  ASSERT_TRUE(pumpUntil([&] { return !owner.received<LobbyJoined>().empty(); }));
  EXPECT_FALSE(owner.disconnected());
  bool bound = false;
  // The log shows that the connection was tied to the account named in the ticket, and not merely
  // let in.
  for (const auto& line : serverLog) bound = bound || line.find("for account account-owner") != std::string::npos;
  EXPECT_TRUE(bound);
}

TEST_F(ConnectionTest, NicknamesAreCheckedForLengthAndCharacters) {
  const std::string longest(limits::MaxNicknameBytes, 'n');
  // A name of exactly MaxNicknameBytes still passes, as do characters of several bytes and an
  // empty name.
  for (const std::string& fine : {std::string("Zoë 🏎"), longest, std::string()}) {
    ClientSettings settings = clientSettings();
    TestClient& client = addClient(fine, settings);
    ASSERT_TRUE(client->connect());
    EXPECT_TRUE(pumpUntil([&] { return client->isConnectedAndReady(); })) << fine;
  }
  // One byte over the limit, a control character, and bytes that are not UTF-8. They go through a
  // raw peer because the client shortens a long name itself. The ticket is valid and carries
  // another name, so only the nickname in the hello is at fault.
  for (const std::string& bad : {longest + "n", std::string("bell\a"), std::string("\xff\xfe")}) {
    RawPeer& raw = *rawPeers.emplace_back(std::make_unique<RawPeer>(server->port()));
    ASSERT_TRUE(pumpUntil([&] { return raw.connected(); }));
    raw.hello(signRoomTicket(testTicketKeys().secretKey, "racing", Region, {"account-bad", "bad"}, raw.sessionKey()), bad);
    ASSERT_TRUE(pumpUntil([&] { return raw.disconnected(); })) << bad;
    ASSERT_EQ(raw.received<Goodbye>().size(), 1u);
    EXPECT_EQ(raw.received<Goodbye>()[0].cause, error::InvalidNickname);
  }
  // The client cuts a long nickname at a whole character.
  TestClient& wordy = addClient(std::string(63, 'w') + "é");
  // The last letter takes two bytes in UTF-8, so the name has 63 + 2 = 65 bytes; the cut drops
  // both of them instead of keeping half a character.
  EXPECT_EQ(wordy->nickname(), std::string(63, 'w'));
  TestClient& renamer = connectedClient("renamer");
  // On a live connection a bad name comes back as a failed operation with InvalidRequest, whereas
  // in the hello it ends the connection with InvalidNickname.
  renamer->setNickname("tab\there");
  ASSERT_TRUE(pumpUntil([&] { return !renamer.recorder->failures.empty(); }));
  EXPECT_EQ(renamer.recorder->failures[0].code, error::InvalidRequest);
}

TEST_F(ConnectionTest, EmptyRegionPicksTheRegionThatAnswers) {
  ClientSettings settings = clientSettings();
  // A second region whose address nobody serves: it never answers the ping.
  settings.regions.insert(settings.regions.begin(), RegionAddress{"silent", "127.0.0.1", 9});
  // Bounds the wait for the silent region. That region stands first in the list, so a client that
  // simply took the first entry would not pass.
  settings.regionPingTimeoutMs = 300;
  TestClient& client = addClient("picky", settings);
  ASSERT_TRUE(client->connect());
  ASSERT_TRUE(pumpUntil([&] { return client->isConnectedAndReady(); }));
  EXPECT_EQ(client->currentRegion(), Region);
  ASSERT_EQ(client->regionPings().size(), 2u);
  // The pings keep the order of the region list, and -1 marks a region that did not answer.
  EXPECT_EQ(client->regionPings()[0].pingMs, -1);
  EXPECT_GE(client->regionPings()[1].pingMs, 0);
}

TEST_F(ConnectionTest, FixedRegionMustBeListedAndServedByItsServer) {
  TestClient& unknown = addClient("u");
  // A region that is not in the list is refused by connect() itself, so there is no disconnect to
  // wait for.
  unknown->setFixedRegion("nowhere");
  EXPECT_FALSE(unknown->connect());

  ClientSettings settings = clientSettings();
  // The address still leads to the running server, so the attempt starts, and the mismatch shows
  // only once the server's own region is known.
  settings.regions[0].token = "elsewhere";  // the list says our server serves another region
  TestClient& mislisted = addClient("m", settings);
  ASSERT_TRUE(mislisted->connect());
  ASSERT_TRUE(pumpUntil([&] { return !mislisted.recorder->disconnects.empty(); }));
  EXPECT_EQ(mislisted.recorder->disconnects[0].reason, DisconnectReason::RegionMismatch);
  EXPECT_NE(mislisted.recorder->disconnects[0].message.find("serves region \"test\""), std::string::npos);
}

TEST_F(ConnectionTest, ServerTimeIsSynchronisedOnTheClient) {
  TestClient& client = connectedClient("clock");
  pumpFor(20);
  // Loopback round trips are well under a few milliseconds; the estimate lands within them.
  EXPECT_NEAR(static_cast<double>(client->serverTimeMs()), static_cast<double>(serverNowMs()), 15.0);
}

TEST_F(ConnectionTest, ConnectingToNobodyFailsWithACause) {
  ClientSettings settings = clientSettings();
  // With the unserved address as the only entry, there is no other region to choose.
  settings.regions = {RegionAddress{"silent", "127.0.0.1", 9}};
  settings.connectTimeoutMs = 200;
  TestClient& client = addClient("alone", settings);
  ASSERT_TRUE(client->connect());
  ASSERT_TRUE(pumpUntil([&] { return !client.recorder->disconnects.empty(); }));
  EXPECT_EQ(client.recorder->disconnects[0].reason, DisconnectReason::ConnectFailed);
}

}  // namespace
}  // namespace rooms::test
