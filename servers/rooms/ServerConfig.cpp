/*
 * Turns a JSON settings file, a listen address and a key file into checked fields of a
 * ServerConfig. The file loader looks each key up in a table of readers, and a reader checks the
 * JSON type before it writes its part of the config; the ranges are checked once at the end.
 * Failure comes back as an error text and success as an empty optional. Fields are written as they
 * are read, so after an error the config may be partly overwritten and should not be used.
 */
#include "servers/rooms/ServerConfig.h"

#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/rooms/protocol/Limits.h"
#include "platform/tickets/KeyFiles.h"
#include "platform/tickets/KeyText.h"

namespace rooms::server {
namespace {

// Reads the value as a double, scales it and only then casts to the field's type. For an int
// field, 1.5 with scale 1000 gives 1500, while 10.9 with scale 1 is cut to 10. A value of the
// wrong type leaves `out` untouched.
template <class T>
std::optional<std::string> readNumber(const nlohmann::json& value, const std::string& key, T& out, double scale = 1) {
  if (!value.is_number()) return "setting \"" + key + "\" must be a number";
  out = static_cast<T>(value.get<double>() * scale);
  return std::nullopt;
}

std::optional<std::string> readString(const nlohmann::json& value, const std::string& key, std::string& out) {
  if (!value.is_string()) return "setting \"" + key + "\" must be a string";
  out = value.get<std::string>();
  return std::nullopt;
}

}  // namespace

// Keys missing from the file keep whatever `config` already holds, so an empty object `{}` changes
// nothing and only has the existing values validated.
std::optional<std::string> loadConfigFile(const std::string& path, ServerConfig& config) {
  std::ifstream file(path);
  if (!file) return "cannot read config file " + path;
  nlohmann::json root;
  try {
    root = nlohmann::json::parse(file);
  } catch (const nlohmann::json::parse_error& e) {
    return "config file " + path + " is not valid JSON: " + e.what();
  }
  if (!root.is_object()) return "config file " + path + " must hold a JSON object";
  using Reader = std::function<std::optional<std::string>(const nlohmann::json&, const std::string&)>;
  // Makes a reader for one numeric field. The member pointer lets the same lambda serve int and
  // double fields, since readNumber deduces the type from the field. The readers hold `config` by
  // reference, which works because the table does not outlive this call.
  auto number = [&config](auto member, double scale = 1) -> Reader {
    return [&config, member, scale](const nlohmann::json& v, const std::string& k) {
      return readNumber(v, k, config.*member, scale);
    };
  };
  auto text = [&config](std::string ServerConfig::*member) -> Reader {
    return [&config, member](const nlohmann::json& v, const std::string& k) { return readString(v, k, config.*member); };
  };
  const std::map<std::string, Reader> readers = {
      {"listen",
       [&config](const nlohmann::json& v, const std::string& k) -> std::optional<std::string> {
         std::string address;
         if (auto error = readString(v, k, address)) return error;
         return parseListenAddress(address, config);
       }},
      {"region", text(&ServerConfig::region)},
      {"app_id", text(&ServerConfig::appId)},
      {"app_version", text(&ServerConfig::appVersion)},
      {"max_peers", number(&ServerConfig::maxPeers)},
      {"max_rooms", number(&ServerConfig::maxRooms)},
      {"max_players_per_room", number(&ServerConfig::maxPlayersPerRoom)},
      {"player_ttl_seconds", number(&ServerConfig::defaultPlayerTtlMs, 1000)},
      {"max_player_ttl_seconds", number(&ServerConfig::maxPlayerTtlMs, 1000)},
      {"reliable_per_second", number(&ServerConfig::reliablePerSecond)},
      {"reliable_burst", number(&ServerConfig::reliableBurst)},
      {"stream_per_second", number(&ServerConfig::streamPerSecond)},
      {"stream_burst", number(&ServerConfig::streamBurst)},
      {"max_peers_per_address", number(&ServerConfig::maxPeersPerAddress)},
      {"connects_per_second_per_address", number(&ServerConfig::connectsPerSecondPerAddress)},
      {"connect_burst_per_address", number(&ServerConfig::connectBurstPerAddress)},
      {"rooms_per_minute", number(&ServerConfig::roomsPerMinute)},
      {"max_waiting_bytes", number(&ServerConfig::maxWaitingBytes)},
      {"room_ticket_public_key",
       [&config](const nlohmann::json& v, const std::string& k) -> std::optional<std::string> {
         std::string keyText;
         if (auto error = readString(v, k, keyText)) return error;
         // The result is assigned before it is tested, so a text that does not parse also clears a
         // key that was set earlier.
         config.ticketKey = tickets::publicKeyFromText(keyText);
         if (!config.ticketKey) return "setting \"" + k + "\" is not a room-ticket public key (43 characters of base64url)";
         return std::nullopt;
       }},
      {"room_ticket_public_key_file",
       [&config](const nlohmann::json& v, const std::string& k) -> std::optional<std::string> {
         std::string keyFile;
         if (auto error = readString(v, k, keyFile)) return error;
         return loadTicketKeyFile(keyFile, config);
       }},
      {"stats_every_seconds", number(&ServerConfig::statsEverySeconds)},
      {"shutdown_grace_ms", number(&ServerConfig::shutdownGraceMs)},
      {"busy_poll",
       [&config](const nlohmann::json& v, const std::string& k) -> std::optional<std::string> {
         if (!v.is_boolean()) return "setting \"" + k + "\" must be true or false";
         config.busyPoll = v.get<bool>();
         return std::nullopt;
       }},
  };
  // nlohmann::json keeps object keys sorted, so the order in the file has no effect. When both key
  // settings are present, room_ticket_public_key_file sorts after room_ticket_public_key and its
  // key wins.
  for (const auto& [key, value] : root.items()) {
    auto reader = readers.find(key);
    // An unknown key is an error, so a misspelt name such as "max_peer" cannot quietly leave the
    // default in force.
    if (reader == readers.end()) return "unknown setting \"" + key + "\" in " + path;
    if (auto error = reader->second(value, key)) return error;
  }
  // Ranges are checked only after the last key, because some rules compare two settings and either
  // may be read first.
  return validate(config);
}

// The key is replaced only after a successful read; a failure keeps the one already set.
std::optional<std::string> loadTicketKeyFile(const std::string& path, ServerConfig& config) {
  auto read = tickets::readPublicKeyFile(path);
  if (!read.key) return read.error;
  config.ticketKey = read.key;
  return std::nullopt;
}

// Splits at the last colon, so a host that itself holds colons stays whole: "::1:7000" gives host
// "::1" and port 7000. Host and port are written together after both checks, so a bad address
// changes neither.
std::optional<std::string> parseListenAddress(const std::string& text, ServerConfig& config) {
  auto colon = text.rfind(':');
  if (colon == std::string::npos || colon == 0) return "listen address must be HOST:PORT, got \"" + text + "\"";
  std::string port = text.substr(colon + 1);
  // The length and digit tests must come before std::stoi, which throws on text without a number
  // or on a value too large for int. Five digits reach at most 99999, which fits; "65536" gets as
  // far as the last test and is refused there.
  if (port.empty() || port.size() > 5 || port.find_first_not_of("0123456789") != std::string::npos ||
      std::stoi(port) > 65535) {
    return "listen port must be a number from 0 to 65535, got \"" + port + "\"";
  }
  config.listenHost = text.substr(0, colon);
  config.listenPort = static_cast<std::uint16_t>(std::stoi(port));
  return std::nullopt;
}

// Reports the first broken rule only, so a config with several mistakes shows them one run at a
// time.
std::optional<std::string> validate(const ServerConfig& c) {
  if (c.region.empty() || c.region.size() > limits::MaxNameBytes) return "region must be 1 to 128 characters";
  if (c.appId.empty()) return "app_id must not be empty";
  if (c.maxPeers < 1 || c.maxPeers > 4095) return "max_peers must be 1..4095";
  if (c.maxRooms < 1) return "max_rooms must be at least 1";
  if (c.maxPlayersPerRoom < 1 || c.maxPlayersPerRoom > limits::MaxPlayersPerRoom) {
    return "max_players_per_room must be 1.." + std::to_string(limits::MaxPlayersPerRoom);
  }
  // The default must lie within the maximum. A file that sets only max_player_ttl_seconds to 30 is
  // refused while the default is still 60 seconds, since 30000 < 60000.
  if (c.defaultPlayerTtlMs < 0 || c.maxPlayerTtlMs < c.defaultPlayerTtlMs) {
    return "player_ttl_seconds must be 0..max_player_ttl_seconds";
  }
  if (c.reliablePerSecond < 1 || c.reliableBurst < 1 || c.streamPerSecond < 1 || c.streamBurst < 1) {
    return "message rates and bursts must be at least 1";
  }
  if (c.maxPeersPerAddress < 1 || c.connectsPerSecondPerAddress < 1 || c.connectBurstPerAddress < 1 ||
      c.roomsPerMinute < 1) {
    return "the per-address and per-connection limits must be at least 1";
  }
  if (c.maxWaitingBytes < 1024) return "max_waiting_bytes must be at least 1024";
  if (c.statsEverySeconds <= 0) return "stats interval must be positive";
  if (c.shutdownGraceMs < 0) return "shutdown_grace_ms must not be negative";
  return std::nullopt;
}

// The key is demanded here and not in validate(), because loadConfigFile() calls that one too, and
// a file without a key is fine when the key comes from the command line.
std::optional<std::string> validateForStart(const ServerConfig& c) {
  if (auto error = validate(c)) return error;
  if (!c.ticketKey) {
    return "no room-ticket public key: set room_ticket_public_key or room_ticket_public_key_file "
           "(or --ticket-key-file)";
  }
  return std::nullopt;
}

}  // namespace rooms::server
