/*
 * Declares the plain structs that client and server exchange and gathers them by direction into
 * the ClientMessage and ServerMessage variants. Each message struct names its wire number in
 * `type` and lists its members once through ROOMS_FIELDS; the writers and readers in MsgPackIo.h
 * both walk that list, so a single declaration drives both directions. RoomEntry, PlayerRecord and
 * ViewRecord have no `type`, because they travel nested inside messages. The structs check nothing
 * themselves: a wrong type or an oversized field is caught while the fields are read.
 */
#pragma once
// Every message of the room protocol. On the wire each is a MessagePack array: the type number, then the
// fields in the order `fields()` lists them. docs/protocol.md describes them one by one.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

#include "platform/rooms/protocol/Geometry.h"
#include "platform/rooms/protocol/Value.h"

namespace rooms {

// The values are the wire format, so renumbering one breaks every peer built with the old number.
// Requests stay below 64 and server messages start at 64, which leaves room to add requests
// without touching the second group.
enum class MessageType : std::uint8_t {
  // client to server
  Hello = 1,
  TimeRequest = 2,
  JoinLobby = 3,
  LeaveLobby = 4,
  CreateRoom = 5,
  JoinRoom = 6,
  JoinRandomRoom = 7,
  LeaveRoom = 8,
  SetNickname = 9,
  SetPlayerProperties = 10,
  SetRoomProperties = 11,
  SetRoomFlags = 12,
  RaiseEvent = 13,
  RemoteCall = 14,
  Instantiate = 15,
  Destroy = 16,
  StreamWrite = 17,
  LoadLevel = 18,
  CloseConnection = 19,
  // server to client
  Welcome = 64,
  Goodbye = 65,
  TimeReply = 66,
  LobbyJoined = 67,
  LobbyLeft = 68,
  RoomList = 69,
  OperationFailed = 70,
  RoomJoined = 71,
  RoomLeft = 72,
  PlayerJoined = 73,
  PlayerLeft = 74,
  PlayerExpired = 75,
  PlayerPropertiesChanged = 76,
  RoomPropertiesChanged = 77,
  RoomFlagsChanged = 78,
  MasterChanged = 79,
  EventRaised = 80,
  RemoteCallReceived = 81,
  Instantiated = 82,
  Destroyed = 83,
  StreamRelayed = 84,
  LevelChanged = 85,
  NicknameChanged = 86,
};

// A state-stream payload; a view into the received packet, valid while it is being handled.
struct Payload {
  // Owns nothing. To keep the bytes after the packet is handled, copy them; when sending, the
  // buffer behind the span has to live until the message is encoded.
  std::span<const std::uint8_t> bytes;
  // std::span has no == of its own, and the defaulted comparison of every struct with a Payload
  // member needs one. It compares contents, not addresses; the four-iterator std::equal also
  // returns false for different lengths instead of reading past the shorter one.
  friend bool operator==(const Payload& a, const Payload& b) {
    return std::equal(a.bytes.begin(), a.bytes.end(), b.bytes.begin(), b.bytes.end());
  }
};

// Builds a tuple of references to the listed members. `m` is `auto&`, so the same function serves
// a const message for writing and a mutable one for reading. The argument order is the wire order
// and the argument count is the length the reader expects, so adding, dropping or moving a field
// changes the format and calls for a new ProtocolVersion. An empty list leaves `m` unused, hence
// maybe_unused. The defaulted == is written in terms of Self, which is why each struct declares
// that alias; it compares all members, listed or not.
#define ROOMS_FIELDS(...) \
  static auto fields([[maybe_unused]] auto& m) { return std::tie(__VA_ARGS__); } \
  friend bool operator==(const Self&, const Self&) = default

// ---- client to server -------------------------------------------------------------------------------------

struct Hello {
  using Self = Hello;
  static constexpr MessageType type = MessageType::Hello;
  int protocolVersion = 0;
  std::string appId, appVersion, nickname;
  // Goes through the Payload reader, which stops at MaxStreamPayloadBytes. That is 1024, the same
  // as MaxTicketBytes, so raising the ticket limit alone would not let a longer ticket through.
  Payload ticket;  // the room ticket's text (bin: it may pass the string limit)
  ROOMS_FIELDS(m.protocolVersion, m.appId, m.appVersion, m.nickname, m.ticket);
};

struct TimeRequest {
  using Self = TimeRequest;
  static constexpr MessageType type = MessageType::TimeRequest;
  std::int64_t clientTimeMs = 0;
  ROOMS_FIELDS(m.clientTimeMs);
};

struct JoinLobby {
  using Self = JoinLobby;
  static constexpr MessageType type = MessageType::JoinLobby;
  ROOMS_FIELDS();
};

struct LeaveLobby {
  using Self = LeaveLobby;
  static constexpr MessageType type = MessageType::LeaveLobby;
  ROOMS_FIELDS();
};

struct CreateRoom {
  using Self = CreateRoom;
  static constexpr MessageType type = MessageType::CreateRoom;
  std::string name;
  // Here visible comes before open, while SetRoomFlags, RoomFlagsChanged and RoomJoined put open
  // first. Both are booleans, so mixing up the two orders would decode without an error and swap
  // the flags.
  bool visible = true, open = true;
  int maxPlayers = 0;    // 0: the server's limit
  int playerTtlMs = -1;  // -1: the server's default
  Properties properties;
  std::vector<std::string> lobbyKeys;
  // Travels as an array of integers, one per code, not as a binary blob like Payload.
  std::vector<std::uint8_t> masterOnlyEvents;  // event codes only the master may raise
  std::vector<std::string> ownerOnlyCalls;     // remote-call names only the view's owner may call
  ROOMS_FIELDS(m.name, m.visible, m.open, m.maxPlayers, m.playerTtlMs, m.properties, m.lobbyKeys,
               m.masterOnlyEvents, m.ownerOnlyCalls);
};

struct JoinRoom {
  using Self = JoinRoom;
  static constexpr MessageType type = MessageType::JoinRoom;
  std::string name;
  // The value to send is the one RoomJoined delivered under the same name for the earlier stay.
  std::string rejoinToken;  // empty for a first join
  ROOMS_FIELDS(m.name, m.rejoinToken);
};

struct JoinRandomRoom {
  using Self = JoinRandomRoom;
  static constexpr MessageType type = MessageType::JoinRandomRoom;
  Properties expected;
  int maxPlayers = 0;  // 0: any
  ROOMS_FIELDS(m.expected, m.maxPlayers);
};

struct LeaveRoom {
  using Self = LeaveRoom;
  static constexpr MessageType type = MessageType::LeaveRoom;
  // True asks for the kind of leave after which the rejoin token can present the slot again;
  // PlayerLeft tells the others which kind it was.
  bool becomeInactive = false;
  ROOMS_FIELDS(m.becomeInactive);
};

struct SetNickname {
  using Self = SetNickname;
  static constexpr MessageType type = MessageType::SetNickname;
  std::string nickname;
  ROOMS_FIELDS(m.nickname);
};

struct SetPlayerProperties {
  using Self = SetPlayerProperties;
  static constexpr MessageType type = MessageType::SetPlayerProperties;
  Properties changes;
  ROOMS_FIELDS(m.changes);
};

struct SetRoomProperties {
  using Self = SetRoomProperties;
  static constexpr MessageType type = MessageType::SetRoomProperties;
  Properties changes;
  ROOMS_FIELDS(m.changes);
};

struct SetRoomFlags {
  using Self = SetRoomFlags;
  static constexpr MessageType type = MessageType::SetRoomFlags;
  // Each flag has three states on the wire: nil, false and true. Closing a room without touching
  // its visibility is [12, false, nil], so the sender need not know the other flag's current
  // value.
  std::optional<bool> open, visible;  // absent: unchanged
  ROOMS_FIELDS(m.open, m.visible);
};

struct RaiseEvent {
  using Self = RaiseEvent;
  static constexpr MessageType type = MessageType::RaiseEvent;
  std::uint8_t code = 0;
  // The field reader admits 0 to 255 and knows nothing of Target, so decoding alone does not prove
  // the value is 0 or 1.
  std::uint8_t target = 0;  // Target: 0 all, 1 others
  Arguments content;
  ROOMS_FIELDS(m.code, m.target, m.content);
};

struct RemoteCall {
  using Self = RemoteCall;
  static constexpr MessageType type = MessageType::RemoteCall;
  int viewId = 0;
  std::string method;
  std::uint8_t target = 0;
  Arguments args;
  ROOMS_FIELDS(m.viewId, m.method, m.target, m.args);
};

struct Instantiate {
  using Self = Instantiate;
  static constexpr MessageType type = MessageType::Instantiate;
  // The client proposes the id, which the scheme in ProtocolVersion.h ties to its owner: 3007 is
  // number 7 of actor 3. Players who follow it can pick ids at the same moment without colliding.
  int viewId = 0;
  std::string templateName;
  Vector3 position;
  Rotation rotation;
  ROOMS_FIELDS(m.viewId, m.templateName, m.position, m.rotation);
};

struct Destroy {
  using Self = Destroy;
  static constexpr MessageType type = MessageType::Destroy;
  int viewId = 0;
  ROOMS_FIELDS(m.viewId);
};

struct StreamWrite {
  using Self = StreamWrite;
  static constexpr MessageType type = MessageType::StreamWrite;
  int viewId = 0;
  // A view into the received packet, so a relay has to encode it into the outgoing message before
  // that packet is released.
  Payload payload;
  ROOMS_FIELDS(m.viewId, m.payload);
};

struct LoadLevel {
  using Self = LoadLevel;
  static constexpr MessageType type = MessageType::LoadLevel;
  std::string level;
  ROOMS_FIELDS(m.level);
};

struct CloseConnection {
  using Self = CloseConnection;
  static constexpr MessageType type = MessageType::CloseConnection;
  int actor = 0;
  ROOMS_FIELDS(m.actor);
};

using ClientMessage =
    std::variant<Hello, TimeRequest, JoinLobby, LeaveLobby, CreateRoom, JoinRoom, JoinRandomRoom, LeaveRoom,
                 SetNickname, SetPlayerProperties, SetRoomProperties, SetRoomFlags, RaiseEvent, RemoteCall,
                 Instantiate, Destroy, StreamWrite, LoadLevel, CloseConnection>;

// ---- server to client -------------------------------------------------------------------------------------

struct Welcome {
  using Self = Welcome;
  static constexpr MessageType type = MessageType::Welcome;
  int protocolVersion = 0;
  std::string region;
  std::int64_t serverTimeMs = 0;
  // Decoding accepts any length up to the Payload limit; clientSessionKeys is what insists on
  // exactly 32 bytes.
  Payload serverKey;  // the server's X25519 key for this connection; everything after the welcome is sealed
  ROOMS_FIELDS(m.protocolVersion, m.region, m.serverTimeMs, m.serverKey);
};

struct Goodbye {
  using Self = Goodbye;
  static constexpr MessageType type = MessageType::Goodbye;
  int cause = 0;  // error:: cause of a closed connection
  std::string message;
  ROOMS_FIELDS(m.cause, m.message);
};

struct TimeReply {
  using Self = TimeReply;
  static constexpr MessageType type = MessageType::TimeReply;
  // Both clock readings sit in one message, so a client that finds its own time here can work out
  // the round trip without a table of pending requests.
  std::int64_t clientTimeMs = 0, serverTimeMs = 0;
  ROOMS_FIELDS(m.clientTimeMs, m.serverTimeMs);
};

struct LobbyJoined {
  using Self = LobbyJoined;
  static constexpr MessageType type = MessageType::LobbyJoined;
  ROOMS_FIELDS();
};

struct LobbyLeft {
  using Self = LobbyLeft;
  static constexpr MessageType type = MessageType::LobbyLeft;
  ROOMS_FIELDS();
};

struct RoomEntry {
  using Self = RoomEntry;
  std::string name;
  int playerCount = 0, maxPlayers = 0;
  bool open = true;
  Properties properties;
  // Updates carry only changed entries, so leaving a room out means it did not change. A room that
  // is gone therefore has to be sent as an entry with this flag set.
  bool removed = false;
  ROOMS_FIELDS(m.name, m.playerCount, m.maxPlayers, m.open, m.properties, m.removed);
};

struct RoomList {
  using Self = RoomList;
  static constexpr MessageType type = MessageType::RoomList;
  std::vector<RoomEntry> rooms;  // the whole list on joining the lobby, then the changed entries
  // Starts as true, so a list that fits one message needs nothing extra; a sender that splits a
  // list has to clear it on each page but the final one.
  bool last = true;              // a list too long for one message comes in pages; this is its last
  ROOMS_FIELDS(m.rooms, m.last);
};

struct OperationFailed {
  using Self = OperationFailed;
  static constexpr MessageType type = MessageType::OperationFailed;
  // A plain number, since the field readers and writers have no overload for the enum. For
  // example, 5 says that a CreateRoom failed.
  std::uint8_t operation = 0;  // the MessageType of the failed request
  int code = 0;
  std::string message;
  ROOMS_FIELDS(m.operation, m.code, m.message);
};

struct PlayerRecord {
  using Self = PlayerRecord;
  int actor = 0;
  std::string nickname;
  Properties properties;
  bool inactive = false;
  ROOMS_FIELDS(m.actor, m.nickname, m.properties, m.inactive);
};

struct ViewRecord {
  using Self = ViewRecord;
  int viewId = 0, owner = 0;
  std::string templateName;
  Vector3 position;
  Rotation rotation;
  ROOMS_FIELDS(m.viewId, m.owner, m.templateName, m.position, m.rotation);
};

// A snapshot of the whole room, from which a client can build its state without any earlier
// message. The messages below then report single changes to it, such as a player, a view, the
// master or the level.
struct RoomJoined {
  using Self = RoomJoined;
  static constexpr MessageType type = MessageType::RoomJoined;
  bool created = false;
  // The receiver's own number. Multiplied by ViewIdsPerActor it gives the base of the view ids
  // this player may use: actor 3 has 3001 to 3999.
  int actor = 0;
  std::string rejoinToken;  // presents the slot again after leaving inactive
  std::string name;
  bool open = true, visible = true;
  int maxPlayers = 0, playerTtlMs = 0;
  Properties properties;
  std::vector<std::string> lobbyKeys;
  // An actor number, like the one MasterChanged sends when the role moves.
  int master = 0;
  std::vector<PlayerRecord> players;
  std::vector<ViewRecord> views;
  std::string level;
  ROOMS_FIELDS(m.created, m.actor, m.rejoinToken, m.name, m.open, m.visible, m.maxPlayers, m.playerTtlMs,
               m.properties, m.lobbyKeys, m.master, m.players, m.views, m.level);
};

struct RoomLeft {
  using Self = RoomLeft;
  static constexpr MessageType type = MessageType::RoomLeft;
  ROOMS_FIELDS();
};

struct PlayerJoined {
  using Self = PlayerJoined;
  static constexpr MessageType type = MessageType::PlayerJoined;
  // A nested record, not flattened: the message is [73, [actor, nickname, properties, inactive]],
  // an array inside the array.
  PlayerRecord player;
  ROOMS_FIELDS(m.player);
};

struct PlayerLeft {
  using Self = PlayerLeft;
  static constexpr MessageType type = MessageType::PlayerLeft;
  int actor = 0;
  // True means the slot can still be presented again with the rejoin token, so the player's record
  // should not be treated as gone for good.
  bool inactive = false;
  ROOMS_FIELDS(m.actor, m.inactive);
};

struct PlayerExpired {
  using Self = PlayerExpired;
  static constexpr MessageType type = MessageType::PlayerExpired;
  int actor = 0;
  ROOMS_FIELDS(m.actor);
};

struct PlayerPropertiesChanged {
  using Self = PlayerPropertiesChanged;
  static constexpr MessageType type = MessageType::PlayerPropertiesChanged;
  int actor = 0;
  Properties changed;
  ROOMS_FIELDS(m.actor, m.changed);
};

struct RoomPropertiesChanged {
  using Self = RoomPropertiesChanged;
  static constexpr MessageType type = MessageType::RoomPropertiesChanged;
  Properties changed;
  ROOMS_FIELDS(m.changed);
};

struct RoomFlagsChanged {
  using Self = RoomFlagsChanged;
  static constexpr MessageType type = MessageType::RoomFlagsChanged;
  // Plain booleans, unlike the optionals in SetRoomFlags: the receiver gets the complete state of
  // both flags and can overwrite its own without merging.
  bool open = true, visible = true;
  ROOMS_FIELDS(m.open, m.visible);
};

struct MasterChanged {
  using Self = MasterChanged;
  static constexpr MessageType type = MessageType::MasterChanged;
  int actor = 0;
  ROOMS_FIELDS(m.actor);
};

struct EventRaised {
  using Self = EventRaised;
  static constexpr MessageType type = MessageType::EventRaised;
  std::uint8_t code = 0;
  // RaiseEvent has no such field, so a client cannot state a sender in its request; the number is
  // filled in on the server's side.
  int sender = 0;
  Arguments content;
  ROOMS_FIELDS(m.code, m.sender, m.content);
};

struct RemoteCallReceived {
  using Self = RemoteCallReceived;
  static constexpr MessageType type = MessageType::RemoteCallReceived;
  int viewId = 0;
  std::string method;
  // Stands where RemoteCall has target; the other three positions are the same in both messages.
  int sender = 0;
  Arguments args;
  ROOMS_FIELDS(m.viewId, m.method, m.sender, m.args);
};

struct Instantiated {
  using Self = Instantiated;
  static constexpr MessageType type = MessageType::Instantiated;
  // Uses the same record as RoomJoined::views, so a client can handle a new view and one from the
  // snapshot with the same code.
  ViewRecord view;
  ROOMS_FIELDS(m.view);
};

struct Destroyed {
  using Self = Destroyed;
  static constexpr MessageType type = MessageType::Destroyed;
  int viewId = 0;
  ROOMS_FIELDS(m.viewId);
};

struct StreamRelayed {
  using Self = StreamRelayed;
  static constexpr MessageType type = MessageType::StreamRelayed;
  int viewId = 0;
  int sender = 0;
  // Measured on the server's clock, so a receiver can place the payload in time with the offset it
  // learned from TimeReply, whatever the sender's clock says.
  std::int64_t sentServerTimeMs = 0;
  Payload payload;
  ROOMS_FIELDS(m.viewId, m.sender, m.sentServerTimeMs, m.payload);
};

struct LevelChanged {
  using Self = LevelChanged;
  static constexpr MessageType type = MessageType::LevelChanged;
  std::string level;
  ROOMS_FIELDS(m.level);
};

struct NicknameChanged {
  using Self = NicknameChanged;
  static constexpr MessageType type = MessageType::NicknameChanged;
  int actor = 0;
  std::string nickname;
  ROOMS_FIELDS(m.actor, m.nickname);
};

#undef ROOMS_FIELDS

using ServerMessage =
    std::variant<Welcome, Goodbye, TimeReply, LobbyJoined, LobbyLeft, RoomList, OperationFailed, RoomJoined,
                 RoomLeft, PlayerJoined, PlayerLeft, PlayerExpired, PlayerPropertiesChanged, RoomPropertiesChanged,
                 RoomFlagsChanged, MasterChanged, EventRaised, RemoteCallReceived, Instantiated, Destroyed,
                 StreamRelayed, LevelChanged, NicknameChanged>;

}  // namespace rooms
