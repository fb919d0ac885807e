#pragma once
// The room client's state and logic behind the RoomClient facade. Internal to the client library.
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/rooms/client/HeldCalls.h"
#include "platform/rooms/client/LevelLoader.h"
#include "platform/rooms/client/ListenerList.h"
#include "platform/rooms/client/NetworkViewHandler.h"
#include "platform/rooms/client/RoomClient.h"
#include "platform/rooms/client/TimeSync.h"
#include "platform/rooms/client/Transport.h"
#include "platform/rooms/protocol/Codec.h"
#include "platform/rooms/protocol/SessionCipher.h"

namespace rooms {

// What the player asked for, by message number, as the log and the listeners name it.
const char* operationName(std::uint8_t type);

struct RoomClient::Impl {
  Impl(ClientSettings s, ClockMs c);

  // connection (ClientConnection.cpp)
  bool connect();
  void disconnect();
  void service();
  void onTransportConnected(int target);
  void onTransportDisconnected(int target);
  void onTransportReceived(int target, int channel, std::span<const std::uint8_t> bytes);
  void requestTicket();
  void sayHello(const TicketAnswer& answer);
  void chooseRegion();
  void accept(int target);
  void checkTimeouts();
  void serialiseStreams();
  void finishDisconnect(DisconnectReason reason, std::string message);
  bool send(const ClientMessage& message, bool reliable = true);
  bool requireReady(const char* operation);
  bool requireRoom(const char* operation);
  bool requireMaster(const char* operation);
  void log(LogLevel level, const std::string& line) const;

  // server messages (ClientMessages.cpp)
  void apply(const Welcome& m);
  void apply(const Goodbye& m);
  void apply(const TimeReply& m);
  void apply(const LobbyJoined& m);
  void apply(const LobbyLeft& m);
  void apply(const RoomList& m);
  void apply(const OperationFailed& m);
  void apply(const RoomJoined& m);
  void apply(const RoomLeft& m);
  void apply(const PlayerJoined& m);
  void apply(const PlayerLeft& m);
  void apply(const PlayerExpired& m);
  void apply(const PlayerPropertiesChanged& m);
  void apply(const RoomPropertiesChanged& m);
  void apply(const RoomFlagsChanged& m);
  void apply(const MasterChanged& m);
  void apply(const EventRaised& m);
  void apply(const RemoteCallReceived& m);
  void apply(const Instantiated& m);
  void apply(const Destroyed& m);
  void apply(const StreamRelayed& m);
  void apply(const LevelChanged& m);
  void apply(const NicknameChanged& m);
  void leaveRoomLocally();
  void deliverHeldCalls(int viewId);
  void followLevel(const std::string& level);
  Player* player(int actor);

  ClientSettings settings;
  ClockMs clock;
  LogSink logSink;
  ListenerList listeners;
  Transport transport;
  Decoder decoder{serverMessageLimits()};
  ServerMessage incoming;
  std::vector<std::uint8_t> outgoing, sealed, opened;
  // The connection's key exchange: this side's pair, and the cipher from the welcome on.
  ExchangeKeyPair exchange;
  std::optional<SessionCipher> cipher;
  bool keyConfirmed = false;  // a sealed frame from the server opened
  std::uint64_t attempt = 0;  // counts connection attempts, so a late ticket answer finds its own
  std::shared_ptr<int> alive = std::make_shared<int>(0);  // a ticket answer after the client is gone is ignored
  std::vector<RoomInfo> listPages;  // the pages of a room list so far

  ClientState state = ClientState::Disconnected;
  std::vector<RegionAddress> targets;  // being pinged or connected
  std::vector<RegionPing> pings;
  std::int64_t phaseStartedMs = 0;
  std::optional<DisconnectCause> goodbye;  // the cause the server gave before closing
  std::string region;
  std::string nicknameText;
  NetworkCondition condition;
  TimeSync timeSync;
  std::int64_t nextTimeRequestMs = 0;
  int initialTimeRequests = 0;
  // The lowest possible value lies before any real tick, so no tick counts as written at the
  // start.
  std::int64_t lastStreamTick = std::numeric_limits<std::int64_t>::min();  // the server-clock tick last written in

  bool lobby = false;
  bool wantLobby = false;
  std::optional<CurrentRoom> room;
  int localActor = 0;
  std::map<std::string, std::string> rejoinTokens;  // by room name
  std::map<int, InstantiationRecord> views;          // network objects of the current room
  std::map<int, NetworkViewHandler*> handlers;
  HeldCalls heldCalls;  // remote calls for views with no handler yet
  // The slot to try next, from 1 to ViewIdsPerActor - 1.
  int nextViewSlot = 1;

  // Not owned, and null until the game sets one, so it is tested before each use in the facade.
  LevelLoader* levelLoader = nullptr;
  bool syncScene = false;
  StreamWriter streamWriter;
};

}  // namespace rooms
