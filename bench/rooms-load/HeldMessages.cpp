// racing-rooms-held: how much of a room server's memory connections take by holding messages they never
// finish. It starts a server and reads its resident memory; opens N connections that each say hello and
// then send a reliable message of M bytes less its last fragment, and more messages behind it that cannot be
// delivered before it; holds them, reading the memory as it goes; then they leave, and it reads the memory
// until it settles. Ends with the line
//   connections=<n> message_bytes=<m> baseline_mb=<a> peak_mb=<b> over_baseline_mb=<c> after_mb=<d>
#include <CLI/CLI.hpp>

#include <enet/enet.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "bench/rooms-load/LoadServerConfig.h"
#include "platform/process/ListeningProcess.h"
#include "platform/rooms/client/SigningTicketSource.h"
#include "platform/rooms/protocol/Codec.h"
#include "platform/rooms/protocol/Limits.h"
#include "platform/rooms/protocol/ProtocolVersion.h"
#include "platform/rooms/protocol/SessionCipher.h"
#include "platform/tickets/KeyText.h"

namespace {

using Clock = std::chrono::steady_clock;

double residentMb(int pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  }
  return 0;
}

// Services the host for `ms`: each connection says hello as soon as it is made (so the server keeps it past
// its hello time-out), and its first answer is the welcome.
struct Events {
  int connected = 0, welcomed = 0, disconnected = 0;
};
void serviceFor(ENetHost* host, int ms, Events& events, const std::function<void(ENetPeer*)>& sayHello) {
  const auto until = Clock::now() + std::chrono::milliseconds(ms);
  ENetEvent event;
  do {
    while (enet_host_service(host, &event, 1) > 0) {
      if (event.type == ENET_EVENT_TYPE_CONNECT) {
        ++events.connected;
        sayHello(event.peer);
      }
      if (event.type == ENET_EVENT_TYPE_DISCONNECT) ++events.disconnected;
      if (event.type == ENET_EVENT_TYPE_RECEIVE) {
        if (!event.peer->data) ++events.welcomed;
        event.peer->data = event.peer;
        enet_packet_destroy(event.packet);
      }
    }
  } while (Clock::now() < until);
}

// Takes the message's last fragment out of the peer's queue before it is sent, so the server holds the rest
// waiting for it. The command goes back before the peer is reset, which frees it.
ENetOutgoingCommand* withholdLastFragment(ENetPeer* peer) {
  if (enet_list_empty(&peer->outgoingCommands)) return nullptr;
  auto* last = static_cast<ENetOutgoingCommand*>(enet_list_back(&peer->outgoingCommands));
  if ((last->command.header.command & ENET_PROTOCOL_COMMAND_MASK) != ENET_PROTOCOL_COMMAND_SEND_FRAGMENT) return nullptr;
  enet_list_remove(&last->outgoingCommandList);
  return last;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"racing-rooms-held: the room server's memory while connections hold unfinished messages"};
  int connections = 4000, followUps = 16;
  std::size_t messageBytes = rooms::limits::MaxClientMessageBytes + rooms::SessionCipher::Overhead;
  double holdSeconds = 5, settleSeconds = 5;
  std::string serverLog;
  app.add_option("--connections", connections, "connections holding a message (default 4000)")->check(CLI::Range(1, 4095));
  app.add_option("--message-bytes", messageBytes,
                 "size of each held message (default: the largest sealed client message the server takes)")
      ->check(CLI::Range(std::size_t{2000}, std::size_t{32} << 20));
  app.add_option("--follow-ups", followUps, "1000-byte messages each connection sends behind it (default 16)")
      ->check(CLI::Range(0, 1000));
  app.add_option("--hold-seconds", holdSeconds, "how long the messages are held (default 5)")->check(CLI::PositiveNumber);
  app.add_option("--settle-seconds", settleSeconds, "how long memory is read after they leave (default 5)")
      ->check(CLI::PositiveNumber);
  app.add_option("--server-log", serverLog, "write the server's log to this file (default: discarded)");
  CLI11_PARSE(app, argc, argv);
  enet_initialize();

  const std::string config =
      (std::filesystem::temp_directory_path() / ("racing-rooms-held-" + std::to_string(getpid()) + ".json")).string();
  if (!rooms::load::writeServerConfig(config, "local")) {
    std::fprintf(stderr, "racing-rooms-held: cannot write %s\n", config.c_str());
    return 1;
  }
  process::ListeningProcess server({"the room server", process::besideThisProgram("racing-rooms").string(),
                                    {"--listen", "127.0.0.1:0", "--stats-every", "3600", "--config", config},
                                    serverLog.empty() ? "/dev/null" : serverLog,
                                    {}});
  try {
    server.start();
  } catch (const std::runtime_error& error) {
    std::fprintf(stderr, "racing-rooms-held: %s\n", error.what());
    return 1;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  const double baseline = residentMb(server.pid());

  ENetHost* host = enet_host_create(nullptr, static_cast<std::size_t>(connections), rooms::ChannelCount, 0, 0);
  if (!host) {
    std::fprintf(stderr, "racing-rooms-held: cannot open a UDP host\n");
    return 1;
  }
  ENetAddress address{};
  enet_address_set_host(&address, server.host().c_str());
  address.port = server.port();
  const std::string sessionKey = tickets::publicKeyText(rooms::ExchangeKeyPair::generate().publicKey);
  std::vector<std::uint8_t> bytes;
  auto sayHello = [&](ENetPeer* peer) {
    const std::string ticket = rooms::signRoomTicket(rooms::load::loadTestKeys().secretKey, "racing", "local",
                                                     {"held-" + std::to_string(peer->incomingPeerID), ""}, sessionKey);
    const auto* text = reinterpret_cast<const std::uint8_t*>(ticket.data());
    rooms::encode(rooms::Hello{rooms::ProtocolVersion, "racing", "1.0", "held", rooms::Payload{{text, ticket.size()}}},
                  bytes);
    enet_peer_send(peer, rooms::ReliableChannel, enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
  };
  std::vector<ENetPeer*> peers;
  for (int i = 0; i < connections; ++i) peers.push_back(enet_host_connect(host, &address, rooms::ChannelCount, 0));
  Events events;
  for (int i = 0; i < 600 && events.welcomed < connections && events.disconnected == 0; ++i) {
    serviceFor(host, 100, events, sayHello);
  }
  if (events.welcomed < connections) {
    std::fprintf(stderr, "racing-rooms-held: %d of %d connections were made, %d welcomed, %d closed\n",
                 events.connected, connections, events.welcomed, events.disconnected);
    return 1;
  }

  std::vector<std::pair<ENetPeer*, ENetOutgoingCommand*>> withheld;
  const std::vector<std::uint8_t> junk(std::max(messageBytes, std::size_t{1000}), 0x5a);
  for (ENetPeer* peer : peers) {
    enet_peer_send(peer, rooms::ReliableChannel, enet_packet_create(junk.data(), messageBytes, ENET_PACKET_FLAG_RELIABLE));
    if (ENetOutgoingCommand* last = withholdLastFragment(peer)) withheld.emplace_back(peer, last);
    for (int i = 0; i < followUps; ++i) {
      enet_peer_send(peer, rooms::ReliableChannel, enet_packet_create(junk.data(), 1000, ENET_PACKET_FLAG_RELIABLE));
    }
  }
  double peak = baseline;
  const auto holdUntil = Clock::now() + std::chrono::milliseconds(static_cast<int>(holdSeconds * 1000));
  while (Clock::now() < holdUntil) {
    serviceFor(host, 100, events, sayHello);
    peak = std::max(peak, residentMb(server.pid()));
  }
  const int stillConnected = connections - events.disconnected;

  for (auto [peer, command] : withheld) enet_list_insert(enet_list_end(&peer->outgoingCommands), command);
  for (ENetPeer* peer : peers) enet_peer_disconnect_now(peer, 0);
  enet_host_flush(host);
  enet_host_destroy(host);
  double after = peak;
  const auto settleUntil = Clock::now() + std::chrono::milliseconds(static_cast<int>(settleSeconds * 1000));
  while (Clock::now() < settleUntil) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    after = residentMb(server.pid());
  }
  const int status = server.stop();
  std::error_code ignored;
  std::filesystem::remove(config, ignored);

  std::fprintf(stderr, "racing-rooms-held: %d connections held %zu withheld fragments; %d still connected at the end\n",
               connections, withheld.size(), stillConnected);
  std::printf("connections=%d message_bytes=%zu baseline_mb=%.1f peak_mb=%.1f over_baseline_mb=%.1f after_mb=%.1f\n",
              connections, messageBytes, baseline, peak, peak - baseline, after);
  return status == 0 ? 0 : 1;
}
