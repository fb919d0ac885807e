#pragma once
// The game's own room server when none is configured: racing-rooms, started beside the game on a
// free loopback port and serving one region, "local", trusting the room tickets of one public key
// (the game's own pair in its data folder). Stopped with the game.
#include <filesystem>
#include <string>

#include "platform/process/ListeningProcess.h"
#include "platform/rooms/client/RoomTypes.h"

namespace multiplayer {

class LocalRoomServer {
 public:
  static constexpr const char* Region = "local";

  // `logFile` takes the server's log lines (empty: they go to the game's standard error);
  // `ticketKeyFile` is the room-ticket public key file it trusts.
  LocalRoomServer(std::filesystem::path program, std::string logFile, const std::filesystem::path& ticketKeyFile);

  // Throws std::runtime_error when the server does not come up.
  void start();
  // The region it serves, at its address; valid once started.
  rooms::RegionAddress region() const;
  // Its exit status (0: it stopped cleanly).
  int stop() { return process_.stop(); }

 private:
  process::ListeningProcess process_;
};

}  // namespace multiplayer
