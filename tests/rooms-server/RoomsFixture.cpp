/*
 * Builds a live test bed in steps: SetUp starts the server, addClient makes a client,
 * connectedClient connects it and inRoom takes it into a room, each resting on the one before.
 * SetUp must come first, since clients and raw peers ask the running server for its port. Messages
 * move when pump is called, so each wait is a loop of pumps. A wait that fails is recorded but the
 * helper still returns its peer, so the test goes on.
 */
#include "tests/rooms-server/RoomsFixture.h"

#include "platform/rooms/protocol/ProtocolVersion.h"
#include "servers/rooms/ServerCore.h"
#include "tests/rooms-harness/TestTickets.h"

namespace rooms::test {

server::ServerConfig RoomsFixture::serverConfig() {
  server::ServerConfig config;
  config.listenHost = "127.0.0.1";
  // Port 0 lets the system pick a free port, so tests can run side by side; the real one is read
  // back through server->port().
  config.listenPort = 0;
  config.region = Region;
  config.defaultPlayerTtlMs = 30'000;
  config.ticketKey = testTicketKeys().publicKey;
  config.maxPeersPerAddress = 4095;
  config.connectsPerSecondPerAddress = 10'000;
  config.connectBurstPerAddress = 10'000;
  return config;
}

void RoomsFixture::SetUp() {
  // The server's clock runs ahead of the clients' by a fixed amount, so that time sync has something to find.
  server = std::make_unique<server::RoomServer>(serverConfig(), [this] { return serverNowMs(); });
  // Set before start, so that lines logged while starting are kept too.
  server->log().setSink([this](server::Level, std::string_view line) { serverLog.emplace_back(line); });
  auto error = server->start();
  ASSERT_FALSE(error.has_value()) << *error;
}

void RoomsFixture::TearDown() {
  // The server goes here and not with the members, because its clock and log callbacks use fields
  // of this fixture that would be destroyed before it.
  clients.clear();
  rawPeers.clear();
  server.reset();
}

// The lead is 250 s at first; after advanceServerClock(30'000) it is 280 s.
std::int64_t RoomsFixture::serverNowMs() const { return steadyClockMs() + 250'000 + serverSkipMs_; }

ClientSettings RoomsFixture::clientSettings() const {
  ClientSettings settings;
  settings.appId = "racing";
  settings.appVersion = "1.0";
  settings.regions = {RegionAddress{Region, "127.0.0.1", server->port()}};
  return settings;
}

TestClient& RoomsFixture::addClient(const std::string& nickname, ClientSettings settings) {
  if (!settings.ticketSource) settings.ticketSource = testTicketSource(nickname);
  auto c = std::make_unique<TestClient>();
  c->client = std::make_unique<RoomClient>(std::move(settings));
  c->recorder = std::make_unique<Recorder>();
  c->client->addListener(c->recorder.get());
  c->client->setNickname(nickname);
  clients.push_back(std::move(c));
  // The vector holds pointers, so this reference stays good while more clients are added, until
  // TearDown.
  return *clients.back();
}

TestClient& RoomsFixture::connectedClient(const std::string& nickname) {
  TestClient& c = addClient(nickname);
  EXPECT_TRUE(c->connect());
  EXPECT_TRUE(pumpUntil([&] { return c->isConnectedAndReady(); })) << nickname << " did not connect";
  return c;
}

RawPeer& RoomsFixture::rawPeer(const std::string& room, const std::string& account) {
  rawPeers.push_back(std::make_unique<RawPeer>(server->port()));
  RawPeer& raw = *rawPeers.back();
  EXPECT_TRUE(pumpUntil([&] { return raw.connected(); }));
  // Signed with the secret half of the pair whose public half serverConfig gave the server.
  raw.hello(signRoomTicket(testTicketKeys().secretKey, "racing", Region, {account, "raw"}, raw.sessionKey()));
  EXPECT_TRUE(pumpUntil([&] { return raw.sealed(); }));
  if (!room.empty()) {
    raw.send(JoinRoom{room, ""});
    EXPECT_TRUE(pumpUntil([&] { return !raw.received<RoomJoined>().empty(); }));
    pumpFor(5);
  }
  return raw;
}

void RoomsFixture::pump() {
  // The server goes first, so what a client sends in this step is handled in the next one at the
  // earliest.
  server->serviceOnce(1);
  for (auto& c : clients) c->client->service();
  for (auto& r : rawPeers) r->service();
}

bool RoomsFixture::pumpUntil(const std::function<bool()>& done, int maxSteps) {
  for (int i = 0; i < maxSteps; ++i) {
    // Checked before pumping, so a condition that already holds costs no step; the last pump gets
    // its own check after the loop.
    if (done()) return true;
    pump();
  }
  return done();
}

void RoomsFixture::pumpFor(int steps) {
  for (int i = 0; i < steps; ++i) pump();
}

TestClient& RoomsFixture::inRoom(const std::string& nickname, const std::string& room, const RoomOptions& options) {
  TestClient& c = connectedClient(nickname);
  // The first one in creates the room; for later ones `options` has no effect.
  bool exists = server->core().findRoom(room) != nullptr;
  EXPECT_TRUE(exists ? c->joinRoom(room) : c->createRoom(room, options));
  EXPECT_TRUE(pumpUntil([&] { return c->inRoom(); })) << nickname << " did not get into " << room;
  // Let everybody already there hear of the newcomer.
  pumpFor(5);
  return c;
}

}  // namespace rooms::test
