/*
 * Runs a real room server and any number of game devices in one process, connected over the
 * loopback. The constructor starts the server, addDevice and adoptDevice attach an engine with its
 * client, and step() moves everything on by one frame. Nothing advances by itself, so waiting for
 * a network result means stepping, which stepUntil and enterRoom do.
 */
#include "tests/rooms-harness/RoomsHarness.h"

#include "servers/rooms/ServerCore.h"
#include "tests/rooms-harness/TestTickets.h"

namespace rooms::test {

RoomsHarness::RoomsHarness() {
  server::ServerConfig config;
  config.listenHost = "127.0.0.1";
  config.listenPort = 0;
  config.region = Region;
  config.ticketKey = testTicketKeys().publicKey;
  // Every device comes from the loopback.
  config.maxPeersPerAddress = 4095;
  config.connectsPerSecondPerAddress = 10'000;
  config.connectBurstPerAddress = 10'000;
  // The server's clock runs 250 seconds ahead of the harness clock, so code that took one for the
  // other would be far off.
  server_ = std::make_unique<server::RoomServer>(config, [this] { return nowMs() + 250'000; });
  server_->log().setSink([this](server::Level, std::string_view line) { serverLog.emplace_back(line); });
  // A failed start is kept in error_ instead of thrown, so the harness still exists and a test has
  // to look at it.
  if (auto failed = server_->start()) error_ = *failed;
}

RoomsHarness::~RoomsHarness() {
  // Each engine restores the one made before it, so they go newest first; objects go before the
  // clients their views talk to.
  for (auto it = devices_.rbegin(); it != devices_.rend(); ++it) {
    (*it)->engine->shutdown();
    (*it)->client.reset();
    (*it)->engine.reset();
  }
}

ClientSettings RoomsHarness::clientSettings(const std::string& nickname) const {
  ClientSettings settings;
  settings.ticketSource = testTicketSource(nickname);
  settings.appId = "racing";
  settings.appVersion = "1.0";
  // Asks the running server for its port, because the configured port is 0.
  settings.regions = {RegionAddress{Region, "127.0.0.1", server_->port()}};
  settings.regions.insert(settings.regions.end(), extraRegions.begin(), extraRegions.end());
  return settings;
}

Device& RoomsHarness::addDevice(const std::string& nickname, views::NetworkObjects::TemplateFinder finder) {
  return adoptDevice(nickname, std::make_unique<engine::Engine>(engine::EngineOptions{1, {}, "1.0", false}),
                     std::move(finder));
}

Device& RoomsHarness::adoptDevice(const std::string& nickname, std::unique_ptr<engine::Engine> engine,
                                  views::NetworkObjects::TemplateFinder finder) {
  auto device = std::make_unique<Device>();
  device->nickname = nickname;
  device->engine = std::move(engine);
  device->client = std::make_unique<RoomClient>(clientSettings(nickname), clock());
  device->client->setNickname(nickname);
  device->objects = &views::NetworkObjects::create(*device->engine, *device->client, std::move(finder));
  devices_.push_back(std::move(device));
  // The vector holds pointers, so this reference stays valid when more devices are added.
  return *devices_.back();
}

// The server goes first, so what a device sends during its engine step is handled in a later step
// at the earliest.
void RoomsHarness::step() {
  ++steps_;
  server_->serviceOnce(1);
  for (auto& device : devices_) device->engine->step(FrameSeconds);
  for (auto& stepper : steppers_) stepper();
}

void RoomsHarness::steps(int count) {
  for (int i = 0; i < count; ++i) step();
}

// Checks before each step and once after the last, so a condition that already holds costs no step
// and maxSteps 0 is a plain check.
bool RoomsHarness::stepUntil(const std::function<bool()>& done, int maxSteps) {
  for (int i = 0; i < maxSteps; ++i) {
    if (done()) return true;
    step();
  }
  return done();
}

bool RoomsHarness::enterRoom(Device& device, const std::string& room, const RoomOptions& options) {
  RoomClient& client = *device.client;
  if (!client.isConnectedAndReady()) {
    // Connects only from Disconnected; a client already on its way is just waited for.
    if (client.state() == ClientState::Disconnected && !client.connect()) return false;
    if (!stepUntil([&] { return client.isConnectedAndReady(); })) return false;
  }
  // Asks the server directly, so the first device creates the room and later ones join it. The
  // options count only for the creator.
  const bool exists = server_->core().findRoom(room) != nullptr;
  if (!(exists ? client.joinRoom(room) : client.createRoom(room, options))) return false;
  if (!stepUntil([&] { return client.inRoom(); })) return false;
  steps(5);  // everybody already there hears of the newcomer
  return true;
}

bool RoomsHarness::passThrough(Device& device, const std::string& room) {
  return enterRoom(device, room) && device.client->leaveRoom(false) &&
         stepUntil([&] { return !device.client->inRoom(); });
}

}  // namespace rooms::test
