#pragma once
// One thread of the load generator: a UDP host carrying the players of some rooms. Each player connects,
// says hello with a room ticket it signs itself, creates or joins its room, creates one network object and then
// streams state at a fixed rate, sealed like the room client's.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/tickets/TicketKeys.h"

namespace rooms::load {

struct LoadPlan {
  std::string host;
  std::uint16_t port = 0;
  int players = 4;         // per room
  int rate = 20;           // state messages per player per second
  bool unaligned = false;  // each player at its own phase instead of on its room's server-clock ticks
  std::string appId = "racing";
  std::string appVersion = "1.0";
  std::string region = "local";  // the server's region, which the tickets name
  std::string runName;           // rooms are "load-<runName>-<n>", so runs against one server do not meet
  tickets::SecretKey ticketKey{};
};

// Shared by all workers: readiness, the measurement window, and the stop flag.
struct LoadClock {
  std::atomic<int> readyPlayers{0};
  std::atomic<std::int64_t> streamFromNs{0};   // 0: not yet streaming
  std::atomic<std::int64_t> measureFromNs{0};
  std::atomic<std::int64_t> measureUntilNs{0};
  std::atomic<bool> stopSending{false};
  std::atomic<bool> stop{false};
};

struct WorkerResult {
  std::uint64_t sent = 0;        // measured state messages sent
  std::uint64_t delivered = 0;   // measured state messages received, over all receivers
  std::vector<std::uint32_t> latencyUs;
  std::string error;
};

class LoadWorker {
 public:
  LoadWorker(const LoadPlan& plan, std::vector<int> rooms, LoadClock& clock);
  ~LoadWorker();
  void run();  // until clock.stop
  const WorkerResult& result() const { return result_; }

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  WorkerResult result_;
};

std::int64_t monotonicNs();

}  // namespace rooms::load
