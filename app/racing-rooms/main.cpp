// racing-rooms: the room server. Prints "listening HOST:PORT" once it listens; stops gracefully on SIGTERM.
#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>
#include <iostream>

#include "servers/rooms/RoomServer.h"

namespace {

// Zero until a signal comes, then that signal's number, so main can both leave its loop and choose
// the reason it gives. This is the type the language lets a handler write.
volatile std::sig_atomic_t stopSignal = 0;

// A handler can interrupt code at nearly any point, so it only stores the number; the stopping is
// done by main.
void onStopSignal(int signal) { stopSignal = signal; }

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"racing-rooms: the room server for real-time multiplayer (UDP)"};
  std::string listen;
  std::string region;
  std::string configFile;
  std::string ticketKeyFile;
  // Zero stands for "not given": the option's check refuses 0 and below, so a real value cannot be
  // mistaken for it.
  double statsEvery = 0;
  bool busyPoll = false;
  app.add_option("--listen", listen, "HOST:PORT to listen on; port 0 picks a free port (default 127.0.0.1:0)");
  app.add_option("--region", region, "the region token this server serves (default \"local\")");
  app.add_option("--config", configFile, "a JSON file of settings (see docs/operations-rooms.md)")
      ->check(CLI::ExistingFile);
  app.add_option("--ticket-key-file", ticketKeyFile,
                 "the room-ticket public key file (room_ticket_public_key_file in the settings)")
      ->check(CLI::ExistingFile);
  app.add_option("--stats-every", statsEvery, "seconds between stats lines (default 10)")
      ->check(CLI::PositiveNumber);
  app.add_flag("--busy-poll", busyPoll, "poll without waiting: lowest latency on a core of its own");
  // The macro returns from main by itself for --help or a bad flag, so nothing below runs then.
  CLI11_PARSE(app, argc, argv);

  // The file is read into the defaults first and the flags are laid over it, so a flag wins.
  rooms::server::ServerConfig config;
  if (!configFile.empty()) {
    if (auto error = rooms::server::loadConfigFile(configFile, config)) {
      std::cerr << "racing-rooms: " << *error << "\n";
      return 2;
    }
  }
  if (!listen.empty()) {
    if (auto error = rooms::server::parseListenAddress(listen, config)) {
      std::cerr << "racing-rooms: " << *error << "\n";
      return 2;
    }
  }
  if (!region.empty()) config.region = region;
  if (statsEvery > 0) config.statsEverySeconds = statsEvery;
  if (busyPoll) config.busyPoll = true;
  if (!ticketKeyFile.empty()) {
    if (auto error = rooms::server::loadTicketKeyFile(ticketKeyFile, config)) {
      std::cerr << "racing-rooms: " << *error << "\n";
      return 2;
    }
  }
  // Checked last, once the file and the flags are merged, so what is judged is the configuration
  // the server will really get.
  if (auto error = rooms::server::validateForStart(config)) {
    std::cerr << "racing-rooms: " << *error << "\n";
    return 2;
  }

  rooms::server::RoomServer server(config);
  if (auto error = server.start()) {
    std::cerr << "racing-rooms: " << *error << "\n";
    return 1;
  }
  // The handlers are in place before the "listening" line is printed, so a parent that reacts to
  // that line with SIGTERM gets the orderly stop.
  std::signal(SIGTERM, onStopSignal);
  std::signal(SIGINT, onStopSignal);
  std::printf("listening %s:%u\n", server.host().c_str(), static_cast<unsigned>(server.port()));
  std::fflush(stdout);

  // The loop learns of a signal only by asking this function, which turns true once the handler
  // has stored a number.
  server.run([] { return stopSignal != 0; });
  server.stop(stopSignal == SIGINT ? "the server was interrupted" : "the server is shutting down");
  return 0;
}
