#pragma once
// Plain records of the room client's public surface: settings, players, rooms, lobby entries, causes.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/rooms/protocol/Geometry.h"
#include "platform/rooms/protocol/Value.h"

namespace rooms {

// One region of the service: the token players choose and the server that serves it.
struct RegionAddress {
  std::string token;
  std::string host;
  std::uint16_t port = 0;
};

// What a ticket source answers: the room ticket's text, or an error that says why there is none.
struct TicketAnswer {
  std::string ticket;
  std::string error;
};

// Where the client gets the room ticket for a connection: the accounts service, for the signed-in player, for
// `region` and naming `sessionKey` (the client's key for this connection, as key text). It may answer at once
// or later, from the caller's thread; an answer that comes after the connection attempt ended is ignored.
using TicketSource =
    std::function<void(const std::string& region, const std::string& sessionKey, std::function<void(TicketAnswer)> answer)>;

struct ClientSettings {
  std::string appId;          // the application identity the server expects
  std::string appVersion;     // clients of another version are refused
  std::vector<RegionAddress> regions;
  std::string fixedRegion;    // empty: ping every region and take the best
  int serializationRate = 15; // state-stream writes per second, kept within 10..30
  int timeSyncIntervalMs = 2000;
  int connectTimeoutMs = 10000;
  int regionPingTimeoutMs = 2000;
  TicketSource ticketSource;  // none: the hello carries no ticket and the server refuses it
};

enum class ClientState {
  Disconnected,
  PingingRegions,
  Connecting,       // transport handshake with the chosen region
  Authenticating,   // identity and version sent, waiting for the welcome
  ConnectedToMaster,
  Disconnecting,
};
const char* toString(ClientState state);

struct Player {
  int actorNumber = 0;        // positive, unique in the room, in order of joining
  std::string nickname;
  Properties properties;
  bool isInactive = false;    // left with become-inactive; the slot is kept for the room's time-to-live
  bool isLocal = false;
};

// One entry of the lobby's room list.
struct RoomInfo {
  std::string name;
  int playerCount = 0;        // active players
  int maxPlayers = 0;         // 0: the server's limit
  bool isOpen = true;
  Properties properties;      // the lobby-listed properties only
  bool removedFromList = false;
};

struct RoomOptions {
  bool isVisible = true;
  bool isOpen = true;
  int maxPlayers = 0;          // 0: the server's limit
  int playerTtlMs = -1;        // how long a slot of a player who left inactive is kept; -1: the server's default
  Properties customProperties;
  std::vector<std::string> lobbyProperties;  // keys of customProperties shown in the lobby
  // The room's rules, enforced by the server: a refused event or call comes back as onOperationFailed.
  std::vector<std::uint8_t> masterOnlyEvents;  // event codes only the master client may raise
  std::vector<std::string> ownerOnlyCalls;     // remote-call names only the view's owner may call
};

// The room the local player is in, as the server last reported it.
struct CurrentRoom {
  std::string name;
  bool isOpen = true;
  bool isVisible = true;
  int maxPlayers = 0;
  int playerTtlMs = 0;
  Properties properties;
  std::vector<std::string> lobbyProperties;
  std::map<int, Player> players;  // by actor number, inactive slots included
  int masterActor = 0;
  std::string level;              // the level the master last loaded for the room

  int playerCount() const;        // active players
};

enum class DisconnectReason {
  ClientRequest,
  ConnectFailed,      // no region answered, or the handshake timed out
  Timeout,            // the connection was lost
  Refused,            // the server refused the identity, version, nickname or room ticket (see the message)
  ServerShutdown,
  ClosedByMaster,
  RegionMismatch,     // the server at a region's address serves another token
  ProtocolError,
};
const char* toString(DisconnectReason reason);

struct DisconnectCause {
  DisconnectReason reason = DisconnectReason::ClientRequest;
  std::string message;
};

enum class Target : std::uint8_t { All = 0, Others = 1 };

// A network object: created from a template by name, owned by its creator, shown on every player of the room.
struct InstantiationRecord {
  int viewId = 0;
  int ownerActor = 0;
  std::string templateName;
  Vector3 position;
  Rotation rotation;
};

// What a reader of a state stream learns beside the payload.
struct StreamInfo {
  int viewId = 0;
  int senderActor = 0;
  std::int64_t sentServerTimeMs = 0;  // the server time at which the owner sent it
};

struct RegionPing {
  std::string token;
  int pingMs = -1;  // -1: no answer
};

// The added delay, jitter and loss applied to every datagram the client sends and receives.
struct NetworkCondition {
  int delayMs = 0;
  int jitterMs = 0;          // each datagram waits delay plus a uniform extra in [0, jitter]
  double lossPercent = 0;    // 0..100
  std::uint64_t seed = 1;    // the same seed gives the same drops and jitter
  bool active() const { return delayMs > 0 || jitterMs > 0 || lossPercent > 0; }
};

}  // namespace rooms
