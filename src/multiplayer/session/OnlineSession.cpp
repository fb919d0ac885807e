/*
 * Builds online play in dependency order: a local room server when no region is configured, the
 * client, then the loading view, network objects, race link and finish table that work through
 * that client. The constructor also publishes the loading view, the race link and the session
 * itself through globals, so other code can reach them. The destructor withdraws those pointers
 * first, then takes the table, the link, the client and the server down in that order, because
 * each uses the next.
 */
#include "multiplayer/session/OnlineSession.h"

#include <chrono>
#include <thread>

#include "multiplayer/lobby/RoomLevelLoader.h"
#include "multiplayer/session/LocalRoomServer.h"
#include "multiplayer/session/NetworkedCarFitting.h"
#include "multiplayer/session/RoomFinishTable.h"
#include "multiplayer/session/RoomLoading.h"
#include "multiplayer/session/RoomRaceLink.h"
#include "platform/engine/Engine.h"
#include "platform/kit/LoadingScreen.h"
#include "platform/kit/TemplateLibrary.h"
#include "platform/rooms/client/RoomClient.h"
#include "platform/rooms/views/NetworkObjects.h"

namespace multiplayer {
namespace {

OnlineSession* running = nullptr;

void logTo(engine::Log& log, rooms::LogLevel level, std::string_view line) {
  const std::string text = "rooms: " + std::string(line);
  switch (level) {
    case rooms::LogLevel::Info: log.info(text); break;
    case rooms::LogLevel::Warning: log.warning(text); break;
    case rooms::LogLevel::Error: log.error(text); break;
  }
}

}  // namespace

OnlineSession::OnlineSession(engine::Engine& engine, OnlineSessionOptions options) : engine_(engine) {
  if (options.client.regions.empty()) {
    localServer_ = std::make_unique<LocalRoomServer>(options.localServerProgram, options.localServerLog,
                                                     options.localServerTicketKey);
    try {
      localServer_->start();
      // The region is read only after start() has returned, and it becomes the client's single
      // entry.
      options.client.regions = {localServer_->region()};
      engine.log().info("the local room server serves region \"" + std::string(LocalRoomServer::Region) + "\" on " +
                        localServer_->region().host + ":" + std::to_string(localServer_->region().port));
    } catch (const std::exception& error) {
      // Dropping the server makes localRegion() return an empty region and the destructor skip
      // stop(). The client is still built below, with no regions, so client() stays valid.
      localServer_.reset();
      engine.log().error(std::string("online play is unavailable: ") + error.what());
    }
  }
  client_ = std::make_unique<rooms::RoomClient>(std::move(options.client),
                                                options.clock ? options.clock : rooms::ClockMs(rooms::steadyClockMs));
  client_->setLogSink([&log = engine.log()](rooms::LogLevel level, std::string_view line) { logTo(log, level, line); });
  loading_ = std::make_unique<RoomLoading>(*client_);
  kit::LoadingScreen::setRoomState(loading_.get());

  auto& objects = rooms::views::NetworkObjects::create(
      engine, *client_, [](engine::Engine&, const std::string& name) { return kit::TemplateLibrary::find(name); });
  // While a race scene loads (the kit's loading screen, or the room's level load of a city race),
  // other players' cars wait for it: made now, the load would sweep them away.
  objects.setHold([&engine] {
    if (kit::LoadingScreen::instance().isLoading()) return true;
    const RoomLevelLoader* loader = engine.findObjectOfType<RoomLevelLoader>(true);
    return loader != nullptr && loader->loading();
  });
  objects.setFitter(fitNetworkedCar);
  objects_ = &objects;
  raceLink_ = std::make_unique<RoomRaceLink>(*client_, objects, engine.log());
  results_ = std::make_unique<RoomFinishTable>(engine, *client_, *raceLink_);
  race::setCurrentRoom(raceLink_.get());
  // Set last, so current() does not hand out a session that is still being built.
  running = this;
}

OnlineSession::~OnlineSession() {
  // The comparison leaves the pointer alone if a later session has replaced this one; the current
  // room below is treated the same way.
  if (running == this) running = nullptr;
  kit::LoadingScreen::setRoomState(nullptr);
  if (race::currentRoom() == raceLink_.get()) race::setCurrentRoom(nullptr);
  // The table's destructor removes it from the link's listeners, so the link must still exist
  // here; the link in turn unregisters from the client's service.
  results_.reset();
  raceLink_.reset();
  // The engine may already have dropped the network objects, in which case the reference yields
  // null and there is nothing to detach.
  if (rooms::views::NetworkObjects* objects = objects_.get()) objects->detach();
  // The room's level loader is a survivor that the engine destroys later, maybe after the client.
  RoomLevelLoader::release(engine_, *client_);
  // Saying goodbye lets the server forget the player now rather than after a time-out (and lets
  // the local server stop without waiting for it).
  client_->disconnect();
  // Disconnecting advances only while service() is called. The wait is bounded: 100 rounds with a
  // 2 ms sleep are about 200 ms, after which teardown goes on whatever the state.
  for (int i = 0; i < 100 && client_->state() != rooms::ClientState::Disconnected; ++i) {
    client_->service();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  client_.reset();
  if (localServer_) localServer_->stop();
}

OnlineSession* OnlineSession::current() noexcept { return running; }

rooms::views::NetworkObjects* OnlineSession::objects() const { return objects_.get(); }

rooms::RegionAddress OnlineSession::localRegion() const {
  return localServer_ ? localServer_->region() : rooms::RegionAddress{};
}

}  // namespace multiplayer
