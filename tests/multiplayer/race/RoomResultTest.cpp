// The end of a room race between devices of this process on a racing-rooms program of its own, in
// real time: every car stands in the table by the result its owner sent (the moment on the server's
// clock, the race time, or out of time), whatever order the events arrive in, on a device whose
// line delays and loses packets; the others hear this device's result in the same form.
#include <chrono>
#include <thread>

#include "content/kit-race/KitRaceScenes.h"
#include "multiplayer/car/FinishWire.h"
#include "multiplayer/protocol/RemoteCalls.h"
#include "multiplayer/protocol/RoomEvents.h"
#include "platform/kit/AssetFolder.h"
#include "platform/kit/EndOfRaceScreen.h"
#include "platform/kit/KitSettings.h"
#include "platform/kit/LoadingScreen.h"
#include "platform/kit/WorldLoading.h"
#include "platform/process/ListeningProcess.h"
#include "platform/rooms/client/RoomClient.h"
#include "platform/rooms/views/NetworkObjects.h"
#include "race/RoomRace.h"
#include "tests/multiplayer/race/RoomRaceFixture.h"
#include "tests/rooms-harness/TestTickets.h"

namespace multiplayer::test {
namespace {

constexpr const char* Region = "result";
constexpr const char* Room = "final";

// The finish events a device heard, read as the game reads them.
struct HeardFinishes final : rooms::RoomListener {
  std::vector<std::pair<int, FinishEventReading>> events;  // sender, content
  void onEvent(std::uint8_t code, int sender, const rooms::Arguments& content) override {
    if (code == RoomEvent::Finish) events.emplace_back(sender, readFinishEvent(content));
  }
};

class RoomResultTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server_.start();
    kit::WorldLoading::clear();
    race::setCurrentRoom(nullptr);
    kit::KitSettings::loadFile(kit::assetFolder() / "Settings.json");
  }

  void TearDown() override {
    if (engine_) engine_->shutdown();
    online_.reset();
    world_.reset();
    engine_.reset();
    // Each engine restores the one made before it: newest first, objects before their clients.
    for (auto it = remotes_.rbegin(); it != remotes_.rend(); ++it) {
      (*it)->engine->shutdown();
      (*it)->client.reset();
      (*it)->engine.reset();
    }
    kit::WorldLoading::clear();
  }

  // The settings of the player of `nickname`, with its tickets.
  rooms::ClientSettings settings(const std::string& nickname) const {
    rooms::ClientSettings settings;
    settings.ticketSource = rooms::test::testTicketSource(nickname);
    settings.appId = "racing";
    settings.appVersion = "1.0";
    settings.regions = {{Region, server_.host(), server_.port()}};
    return settings;
  }

  // Runs a frame on every device until `done` holds or the real time is up.
  bool waitFor(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(30)) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      for (auto& device : remotes_) device->engine->step(rooms::test::RoomsHarness::FrameSeconds);
      if (engine_) engine_->step(rooms::test::RoomsHarness::FrameSeconds);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  // Another player's bare device in the room; all of them come before the game's.
  Device& remote(const std::string& nickname) {
    auto device = std::make_unique<Device>();
    device->nickname = nickname;
    device->engine = std::make_unique<engine::Engine>(engine::EngineOptions{1, {}, "1.0", false});
    device->client = std::make_unique<rooms::RoomClient>(settings(nickname));
    device->client->setNickname(nickname);
    device->objects = &rooms::views::NetworkObjects::create(*device->engine, *device->client, bareCarTemplates());
    rooms::RoomClient& client = *device->client;
    remotes_.push_back(std::move(device));
    EXPECT_TRUE(client.connect());
    EXPECT_TRUE(waitFor([&] { return client.isConnectedAndReady(); }));
    EXPECT_TRUE(remotes_.size() == 1 ? client.createRoom(Room, {}) : client.joinRoom(Room));
    EXPECT_TRUE(waitFor([&] { return client.inRoom(); }));
    return *remotes_.back();
  }

  // The game's device in the room, on a line that delays and loses packets, its race loaded.
  void gameRaces(const rooms::NetworkCondition& line) {
    engine_ = std::make_unique<engine::Engine>(engine::EngineOptions{7, {}, "1.0", false});
    world_ = std::make_unique<physics::PhysicsWorld>(*engine_);
    kitrace::registerKitRaceScenes(engine_->scenes(), 1, kit::assetFolder());
    OnlineSessionOptions options;
    options.client = settings("me");
    online_ = std::make_unique<OnlineSession>(*engine_, std::move(options));
    rooms::RoomClient& client = online_->client();
    client.setNickname("me");
    ASSERT_TRUE(client.connect());
    ASSERT_TRUE(waitFor([&] { return client.isConnectedAndReady(); }));
    client.setNetworkCondition(line);
    ASSERT_TRUE(client.joinRoom(Room));
    ASSERT_TRUE(waitFor([&] { return client.inRoom(); }));
    const kit::KitSettings& kit = kit::KitSettings::get();
    kit::WorldLoading::setMultiplayer(true);
    kit::WorldLoading::setPlayerCar(kit.findCar("Sparrow"));
    kit::WorldLoading::setLoadingTrack(kit.findTrack("HarbourLoop"));
    ASSERT_TRUE(kit::LoadingScreen::instance().loadTrack(*kit.findTrack("HarbourLoop")));
    ASSERT_TRUE(waitFor([] { return race::GameController::PlayerCar() != nullptr; }));
  }

  // A remote player's car, known on the game's device as a car of the race.
  void carOf(Device& device) {
    engine::SceneObject* made = device.objects->instantiate("Sparrow", {0.0f, 0.0f, 0.0f}, {});
    ASSERT_NE(made, nullptr);
    const int id = made->getComponent<rooms::views::NetworkViewComponent>()->viewId();
    ASSERT_TRUE(waitFor([&] {
      rooms::views::NetworkViewComponent* view = online_->objects()->find(id);
      auto* copy = view ? view->getComponent<MultiplayerCarController>() : nullptr;
      return copy && copy->StatisticsRace;
    }));
  }

  static void finish(Device& device, std::int64_t atMs, float raceSeconds) {
    ASSERT_TRUE(device.client->raiseEvent(RoomEvent::Finish, finishEventContent({true, atMs, raceSeconds, 0}),
                                          rooms::Target::All));
  }

  process::ListeningProcess server_{{"the room server", RACING_ROOMS_PROGRAM,
                                     {"--listen", "127.0.0.1:0", "--region", Region, "--ticket-key-file",
                                      rooms::test::writeTestTicketKeyFiles(testing::TempDir() + "room-result-keys")
                                          .string()},
                                     testing::TempDir() + "room-result-server.log", {}, std::chrono::milliseconds(10000)}};
  std::vector<std::unique_ptr<Device>> remotes_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<physics::PhysicsWorld> world_;
  std::unique_ptr<OnlineSession> online_;
};

TEST_F(RoomResultTest, CarsStandByTheirOwnersResultsAndTheCarOutOfTimeIsNotFinished) {
  Device& ann = remote("ann");
  Device& bob = remote("bob");
  HeardFinishes annHeard;
  ann.client->addListener(&annHeard);
  gameRaces({100, 20, 20.0, 7});
  carOf(ann);
  carOf(bob);
  const kit::EndOfRaceScreen* screen = engine_->findObjectOfType<kit::EndOfRaceScreen>();
  ASSERT_NE(screen, nullptr);

  // Ann's finish reaches this device first, but bob crossed the line earlier by the room's clock.
  const std::int64_t now = ann.client->serverTimeMs();
  finish(ann, now + 800, 72.5f);
  ASSERT_TRUE(waitFor([&] { return race::GameController::Instance->endGameTimerStarted(); }));
  finish(bob, now + 300, 70.0f);

  // The countdown runs out for this player's car, which never moved: the race ends for everybody.
  ASSERT_TRUE(waitFor([&] { return screen->shown(); }, std::chrono::seconds(60)));
  EXPECT_EQ(screen->results(), "1. bob 01:10.00\n2. ann 01:12.50\n3. me not finished");

  // The others hear this car's result in the form that gives them the same table.
  const int me = online_->client().localPlayer()->actorNumber;
  ASSERT_TRUE(waitFor([&] {
    return std::any_of(annHeard.events.begin(), annHeard.events.end(), [&](const auto& e) { return e.first == me; });
  }));
  ann.client->removeListener(&annHeard);
  for (const auto& [sender, reading] : annHeard.events) {
    if (sender != me) continue;
    ASSERT_TRUE(reading.report.has_value());
    EXPECT_FALSE(reading.report->completed);
  }
}

}  // namespace
}  // namespace multiplayer::test
