// racing-rooms-load: N rooms of P players streaming car-sized state at R Hz against one room server for S
// seconds. Ends with the line
//   rooms=<n> players=<p> msgs_per_second=<x> p50_ms=<y> p99_ms=<z> lost=<k>
// where msgs_per_second counts state messages delivered to receivers, p50/p99 are send-to-receipt times
// and lost is (messages sent x receivers each should reach) minus deliveries.
#include <CLI/CLI.hpp>

#include <enet/enet.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <random>
#include <thread>

#include "bench/rooms-load/LoadServerConfig.h"
#include "bench/rooms-load/LoadWorker.h"
#include "platform/process/ListeningProcess.h"
#include "servers/rooms/ServerConfig.h"

using namespace rooms::load;

namespace {

double percentileMs(std::vector<std::uint32_t>& samples, double fraction) {
  if (samples.empty()) return 0;
  auto at = samples.begin() + static_cast<std::ptrdiff_t>(fraction * static_cast<double>(samples.size() - 1));
  // Puts only the wanted sample in its sorted place, cheaper than a full sort. It reorders the
  // caller's vector, which later calls on the same samples do not mind.
  std::nth_element(samples.begin(), at, samples.end());
  return *at / 1000.0;
}

void sleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// Eight hex digits and the terminating zero fill the nine characters exactly.
std::string randomRunName() {
  std::random_device random;
  char name[9];
  std::snprintf(name, sizeof name, "%08x", random());
  return name;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"racing-rooms-load: streams car state through a room server and reports rate, latency and loss"};
  int roomCount = 100, players = 4, rate = 20, threads = 4, serverCpu = -1;
  double seconds = 10, warmup = 2;
  std::string server, serverLog, region = "local", writeConfig;
  app.add_option("--rooms", roomCount, "rooms (default 100)")->check(CLI::Range(1, 4095));
  app.add_option("--players", players, "players per room (default 4)")->check(CLI::Range(2, 64));
  app.add_option("--rate", rate, "state messages per player per second (default 20)")->check(CLI::Range(1, 120));
  app.add_option("--seconds", seconds, "measured seconds (default 10)")->check(CLI::PositiveNumber);
  app.add_option("--warmup", warmup, "seconds of streaming before measuring (default 2)")->check(CLI::NonNegativeNumber);
  app.add_option("--server", server, "HOST:PORT of a running racing-rooms; without it one is started");
  app.add_option("--server-cpu", serverCpu, "pin the started server to this processor");
  app.add_option("--server-log", serverLog, "write the started server's log to this file (default: discarded)");
  app.add_option("--region", region, "the region of the server, which the tickets name (default \"local\")");
  app.add_option("--write-server-config", writeConfig,
                 "write settings for a server this generator can load (its test ticket key, loopback limits) and exit");
  app.add_option("--threads", threads, "load generator threads, each busy on one core (default 4)")->check(CLI::Range(1, 64));
  bool unaligned = false;
  app.add_flag("--unaligned", unaligned,
               "each player streams at its own random phase instead of on its room's server-clock ticks");
  CLI11_PARSE(app, argc, argv);
  // The option ranges bound each number alone, so the product needs its own check: 4095 rooms of 2
  // players pass both ranges but make 8190 players. With 4 players a room, 1023 rooms is the most.
  if (roomCount * players > 4095) {
    std::fprintf(stderr, "racing-rooms-load: at most 4095 players fit on one server\n");
    return 2;
  }
  if (!writeConfig.empty()) {
    if (writeServerConfig(writeConfig, region)) return 0;
    std::fprintf(stderr, "racing-rooms-load: cannot write %s\n", writeConfig.c_str());
    return 1;
  }
  enet_initialize();

  LoadPlan plan;
  plan.players = players;
  plan.rate = rate;
  plan.unaligned = unaligned;
  plan.region = region;
  plan.runName = randomRunName();
  plan.ticketKey = loadTestKeys().secretKey;
  // The run name in the file name keeps runs side by side from overwriting each other's settings.
  // The file is written only when this program starts the server itself.
  const std::string ownConfig =
      (std::filesystem::temp_directory_path() / ("racing-rooms-load-" + plan.runName + ".json")).string();
  if (server.empty() && !writeServerConfig(ownConfig, region)) {
    std::fprintf(stderr, "racing-rooms-load: cannot write %s\n", ownConfig.c_str());
    return 1;
  }
  // Constructed in either case but started only without --server. Port 0 lets the system choose a
  // free port, so host and port are read back after start().
  process::ListeningProcess own({"the room server", process::besideThisProgram("racing-rooms").string(),
                                 {"--listen", "127.0.0.1:0", "--stats-every", "3600", "--busy-poll", "--config", ownConfig},
                                 serverLog.empty() ? "/dev/null" : serverLog,
                                 serverCpu >= 0 ? std::vector<int>{serverCpu} : std::vector<int>{}});
  if (server.empty()) {
    try {
      own.start();
    } catch (const std::runtime_error& error) {
      std::fprintf(stderr, "racing-rooms-load: %s; or pass --server HOST:PORT\n", error.what());
      return 1;
    }
    plan.host = own.host();
    plan.port = own.port();
  } else {
    rooms::server::ServerConfig parsed;
    if (auto error = rooms::server::parseListenAddress(server, parsed)) {
      std::fprintf(stderr, "racing-rooms-load: --server: %s\n", error->c_str());
      return 2;
    }
    plan.host = parsed.listenHost;
    plan.port = parsed.listenPort;
  }

  // Gives every worker at least one room; both numbers are at least 1 by their option ranges.
  threads = std::min(threads, roomCount);
  LoadClock clock;
  std::vector<std::unique_ptr<LoadWorker>> workers;
  for (int t = 0; t < threads; ++t) {
    std::vector<int> mine;
    // Deals the rooms out in turn, so shares differ by one at most: with 10 rooms and 4 threads,
    // worker 1 gets 1, 5, 9 and worker 3 gets 3, 7.
    for (int r = t; r < roomCount; r += threads) mine.push_back(r);
    workers.push_back(std::make_unique<LoadWorker>(plan, std::move(mine), clock));
  }
  std::vector<std::thread> running;
  // Each thread holds a reference to its element of the vector, so all workers are created first:
  // a later push_back could move the elements.
  for (auto& w : workers) running.emplace_back([&w] { w->run(); });

  // First in worker order, not in time; empty when no worker has failed.
  auto firstError = [&]() -> std::string {
    for (auto& w : workers) {
      if (!w->result().error.empty()) return w->result().error;
    }
    return {};
  };
  const int total = roomCount * players;
  std::int64_t setupDeadline = monotonicNs() + 60'000'000'000LL;
  while (clock.readyPlayers.load() < total && monotonicNs() < setupDeadline && firstError().empty()) sleepMs(10);
  // A worker's own error explains more than the count of ready players, so the count is reported
  // only when there is none.
  std::string error = firstError();
  if (error.empty() && clock.readyPlayers.load() < total) {
    error = std::to_string(clock.readyPlayers.load()) + " of " + std::to_string(total) + " players got ready in 60 s";
  }
  if (error.empty()) {
    std::fprintf(stderr, "racing-rooms-load: %d players in %d rooms ready; streaming\n", total, roomCount);
    sleepMs(500);  // the network objects reach every room mate before the first update
    std::int64_t now = monotonicNs();
    // The window is set before streamFromNs, whose nonzero value starts the streaming, so a worker
    // that sees the start also finds the window. With a warmup of 2 and 10 measured seconds it
    // runs from 2 s to 12 s after now.
    clock.measureFromNs = now + static_cast<std::int64_t>(warmup * 1e9);
    clock.measureUntilNs = clock.measureFromNs.load() + static_cast<std::int64_t>(seconds * 1e9);
    clock.streamFromNs = now;
    while (monotonicNs() < clock.measureUntilNs.load()) sleepMs(10);
    // Only sending ends here; the workers keep running until clock.stop, so messages still under
    // way can be received and are not counted as lost.
    clock.stopSending = true;
    sleepMs(1000);  // let the last updates land
  }
  // Set after a failed setup too: run() lasts until this flag, and the joins below wait for it.
  clock.stop = true;
  for (auto& t : running) t.join();
  // Picks up errors that came during streaming, without replacing one from the setup.
  if (error.empty()) error = firstError();
  int serverStatus = server.empty() ? own.stop() : 0;
  std::error_code ignored;
  // The error_code form does not throw, and a file that was never written, as with --server, is no
  // error.
  std::filesystem::remove(ownConfig, ignored);
  if (!error.empty()) {
    std::fprintf(stderr, "racing-rooms-load: %s\n", error.c_str());
    return 1;
  }

  std::uint64_t sent = 0, delivered = 0;
  std::vector<std::uint32_t> latencies;
  for (auto& w : workers) {
    sent += w->result().sent;
    delivered += w->result().delivered;
    latencies.insert(latencies.end(), w->result().latencyUs.begin(), w->result().latencyUs.end());
  }
  // A message should reach everyone in the room but its sender. With the defaults, 100 rooms x 4
  // players x 20 per second x 10 s is 80000 sent, and 3 receivers each make 240000 expected.
  std::uint64_t expected = sent * static_cast<std::uint64_t>(players - 1);
  // Signed, so that more deliveries than expected show as a negative number instead of wrapping
  // round.
  long long lost = static_cast<long long>(expected) - static_cast<long long>(delivered);
  double p50 = percentileMs(latencies, 0.50);
  double p99 = percentileMs(latencies, 0.99);
  std::fprintf(stderr, "racing-rooms-load: p90_ms=%.3f p999_ms=%.3f max_ms=%.3f\n", percentileMs(latencies, 0.90),
               percentileMs(latencies, 0.999), percentileMs(latencies, 1.0));
  std::fprintf(stderr, "racing-rooms-load: sent %llu state messages, %llu deliveries expected, %llu delivered\n",
               static_cast<unsigned long long>(sent), static_cast<unsigned long long>(expected),
               static_cast<unsigned long long>(delivered));
  // The only result on standard output; the rest goes to standard error, so a script can read this
  // line alone. The rate divides by the measured seconds, without warmup: 240000 deliveries in 10
  // s give 24000.
  std::printf("rooms=%d players=%d msgs_per_second=%.0f p50_ms=%.3f p99_ms=%.3f lost=%lld\n", roomCount, players,
              static_cast<double>(delivered) / seconds, p50, p99, lost);
  // A started server that exits with a failure fails the run even though the numbers are printed;
  // lost messages do not.
  return serverStatus == 0 ? 0 : 1;
}
