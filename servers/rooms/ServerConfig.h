#pragma once
// The room server's settings: defaults here, a JSON file (--config) over them, command-line flags over both.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/tickets/TicketKeys.h"

namespace rooms::server {

struct ServerConfig {
  std::string listenHost = "127.0.0.1";
  std::uint16_t listenPort = 0;  // 0: a free port
  std::string region = "local";  // the region token this server serves
  std::string appId = "racing";  // clients of another application identity or version are refused
  std::string appVersion = "1.0";
  int maxPeers = 4095;           // the transport's ceiling
  int maxRooms = 10000;
  int maxPlayersPerRoom = 64;
  int defaultPlayerTtlMs = 60'000;
  int maxPlayerTtlMs = 600'000;
  int reliablePerSecond = 100;   // per connection; beyond the burst, messages are dropped and counted
  int reliableBurst = 200;
  int streamPerSecond = 120;
  int streamBurst = 120;
  // Abuse limits (docs/operations-rooms.md, "Limits").
  int maxPeersPerAddress = 32;         // connections at once from one IP address, half-open ones included
  int connectsPerSecondPerAddress = 10;  // connection attempts from one IP address, beyond the burst
  int connectBurstPerAddress = 20;
  int roomsPerMinute = 10;             // rooms one connection may create in a minute (burst the same)
  int maxWaitingBytes = 8 * 1024;      // received data one connection may have waiting in the transport
  // The room-ticket public key (room_ticket_public_key, or a file named by room_ticket_public_key_file).
  // Without one the server does not start.
  std::optional<tickets::PublicKey> ticketKey;
  double statsEverySeconds = 10;
  int shutdownGraceMs = 1000;    // how long a stop waits for clients to acknowledge the goodbye
  bool busyPoll = false;         // poll the socket without waiting: lowest latency, one core kept busy
};

// Reads a JSON object of settings over `config`. Returns an error text, or nothing on success.
std::optional<std::string> loadConfigFile(const std::string& path, ServerConfig& config);

// Parses "HOST:PORT" into the listen address. Returns an error text, or nothing on success.
std::optional<std::string> parseListenAddress(const std::string& text, ServerConfig& config);

// Reads the room-ticket public key from a key file into the settings. Returns an error text, or nothing.
std::optional<std::string> loadTicketKeyFile(const std::string& path, ServerConfig& config);

// Checks ranges; returns an error text, or nothing when the settings are usable.
std::optional<std::string> validate(const ServerConfig& config);
// validate(), and a room-ticket public key: what a server needs to start.
std::optional<std::string> validateForStart(const ServerConfig& config);

}  // namespace rooms::server
