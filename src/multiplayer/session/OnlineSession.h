#pragma once
// The game's one connection to the room service for the whole run: the room client (its log lines
// go to the engine's log), network instantiation on the engine (serviced once a frame, holding
// other players' objects back while the loading screen loads), and the room as the kit's loading
// screen sees it. With no region configured it runs the game's own room server on the loopback
// and stops it at the end; when that server cannot start, online play is unavailable and the game
// goes on. The engine must outlive the session; the session detaches what it handed the engine.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Ref.h"
#include "platform/rooms/client/RoomTypes.h"

namespace engine {
class Engine;
}

namespace rooms {
class RoomClient;
namespace views {
class NetworkObjects;
}
}  // namespace rooms

namespace multiplayer {

class LocalRoomServer;
class RoomFinishTable;
class RoomLoading;
class RoomRaceLink;

struct OnlineSessionOptions {
  rooms::ClientSettings client;             // no regions: run the local server
  std::filesystem::path localServerProgram; // racing-rooms
  std::string localServerLog;               // its log file; empty: the game's standard error
  std::filesystem::path localServerTicketKey;  // the room-ticket public key file it trusts
  std::function<std::int64_t()> clock;      // the client's clock in ms; empty: the steady clock
};

class OnlineSession {
 public:
  OnlineSession(engine::Engine& engine, OnlineSessionOptions options);
  ~OnlineSession();
  OnlineSession(const OnlineSession&) = delete;
  OnlineSession& operator=(const OnlineSession&) = delete;

  // The running session, or null (a test, a tool without online play).
  static OnlineSession* current() noexcept;

  rooms::RoomClient& client() noexcept { return *client_; }
  // The end table of the room's last race.
  const RoomFinishTable& results() const noexcept { return *results_; }
  // Null once the engine has dropped it (at shutdown).
  rooms::views::NetworkObjects* objects() const;
  // The local server's region while it runs; empty token otherwise.
  rooms::RegionAddress localRegion() const;

 private:
  engine::Engine& engine_;
  std::unique_ptr<LocalRoomServer> localServer_;
  std::unique_ptr<rooms::RoomClient> client_;
  std::unique_ptr<RoomLoading> loading_;
  std::unique_ptr<RoomRaceLink> raceLink_;
  std::unique_ptr<RoomFinishTable> results_;
  engine::Ref<rooms::views::NetworkObjects> objects_;
};

}  // namespace multiplayer
