#pragma once
// The room server on UDP: one thread, one event loop. serviceOnce() handles one batch of network events;
// run() loops until asked to stop and writes the periodic stats line.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "servers/rooms/ServerConfig.h"
#include "servers/rooms/ServerLog.h"
#include "servers/rooms/ServerStats.h"

namespace rooms::server {

class HeapTrim;
class ServerCore;

class RoomServer {
 public:
  // `clock` gives the server time in milliseconds; by default a monotonic clock started with the server.
  explicit RoomServer(ServerConfig config, std::function<std::int64_t()> clock = {});
  ~RoomServer();
  RoomServer(const RoomServer&) = delete;
  RoomServer& operator=(const RoomServer&) = delete;

  ServerLog& log() { return log_; }
  // Binds the listen address. Returns an error text, or nothing once listening.
  std::optional<std::string> start();
  const std::string& host() const { return config_.listenHost; }
  std::uint16_t port() const { return port_; }

  void serviceOnce(int timeoutMs);
  void run(const std::function<bool()>& stopRequested);
  // Tells every client why, waits up to the grace time for them to go, and writes the final stats line.
  void stop(const std::string& message);

  const ServerStats& stats() const { return stats_; }
  std::size_t peerCount() const;
  std::size_t roomCount() const;
  const ServerCore& core() const { return *core_; }

 private:
  struct Transport;
  void logStats();
  void capRetransmitWaits();

  ServerConfig config_;
  ServerLog log_;
  ServerStats stats_;
  std::function<std::int64_t()> clock_;
  std::uint16_t port_ = 0;
  std::int64_t lastPruneMs_ = 0;
  std::int64_t lastCapMs_ = 0;
  std::unique_ptr<Transport> transport_;
  std::unique_ptr<ServerCore> core_;
  std::unique_ptr<HeapTrim> heapTrim_;
};

}  // namespace rooms::server
