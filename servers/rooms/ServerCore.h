#pragma once
// The room server's logic, free of the transport: sessions, the lobby, rooms and everything relayed in them.
// The transport feeds it connections and packets; it answers through an Outbox.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "platform/rooms/protocol/Codec.h"
#include "servers/rooms/Outbox.h"
#include "servers/rooms/Room.h"
#include "servers/rooms/ServerConfig.h"
#include "servers/rooms/ServerLog.h"
#include "servers/rooms/ServerStats.h"
#include "servers/rooms/Session.h"

namespace rooms::server {

using ClockMs = std::function<std::int64_t()>;

class ServerCore {
 public:
  static constexpr std::int64_t HelloTimeoutMs = 10'000;

  ServerCore(const ServerConfig& config, Outbox& outbox, const ServerLog& log, ServerStats& stats, ClockMs clock);
  ~ServerCore();

  Session& connect(void* link, std::string address);
  // One packet as it came on `channel`: sealed, except the hello.
  void receive(Session& session, int channel, std::span<const std::uint8_t> packet);
  void disconnect(Session& session);  // the connection is gone; the session is destroyed
  // Expires inactive slots and sends the lobby the room-list changes. Call after each batch of packets.
  void tick();
  // Says goodbye to every connection with the given message.
  void closeAll(int cause, const std::string& message);

  std::int64_t now() const { return clock_(); }
  std::size_t sessionCount() const { return sessions_.size(); }
  std::size_t roomCount() const { return rooms_.size(); }
  const Room* findRoom(const std::string& name) const;

 private:
  // connection
  void handle(Session& s, const Hello& m);
  void handle(Session& s, const TimeRequest& m);
  void handle(Session& s, const SetNickname& m);
  // lobby
  void handle(Session& s, const JoinLobby& m);
  void handle(Session& s, const LeaveLobby& m);
  void leaveLobby(Session& s);
  void markListChanged(const Room& room);
  void flushRoomList();
  void sendRoomList(std::span<Session* const> to, std::vector<RoomEntry> entries);
  // membership
  void handle(Session& s, const CreateRoom& m);
  void handle(Session& s, const JoinRoom& m);
  void handle(Session& s, const JoinRandomRoom& m);
  void handle(Session& s, const LeaveRoom& m);
  void handle(Session& s, const CloseConnection& m);
  void enter(Session& s, Room& room, bool created);
  void rejoin(Session& s, Room& room, Member& member);
  void leave(Session& s, bool becomeInactive);
  void removeViewsOf(Room& room, int actor);
  void electMasterIfNeeded(Room& room);
  void removeRoomIfEmpty(Room& room);
  void expireInactiveSlots();
  // traffic
  void handle(Session& s, const SetPlayerProperties& m);
  void handle(Session& s, const SetRoomProperties& m);
  void handle(Session& s, const SetRoomFlags& m);
  void handle(Session& s, const RaiseEvent& m);
  void handle(Session& s, const RemoteCall& m);
  void handle(Session& s, const Instantiate& m);
  void handle(Session& s, const Destroy& m);
  void handle(Session& s, const StreamWrite& m);
  void handle(Session& s, const LoadLevel& m);

  void closeSilentConnections();
  bool acceptTicket(Session& s, const Hello& m);
  void refuse(Session& s, int cause, const std::string& logLine, const std::string& message);
  void charge(Session& s, int channel);
  void dropOverBudget(Session& s);  // the reliable message in incoming_ came over the sender's budget
  void fail(Session& s, MessageType operation, int code, const std::string& message);
  bool requireRoom(Session& s, MessageType operation);
  bool requireMaster(Session& s, MessageType operation);
  void broadcast(Room& room, const ServerMessage& message, const Session* except = nullptr);
  std::string newToken();
  std::string who(const Session& s) const;

  const ServerConfig& config_;
  Outbox& outbox_;
  const ServerLog& log_;
  ServerStats& stats_;
  ClockMs clock_;
  Decoder decoder_;
  ClientMessage incoming_;
  std::vector<std::uint8_t> opened_;
  std::map<Session*, std::unique_ptr<Session>> sessions_;
  std::uint32_t nextSessionId_ = 1;
  std::map<std::string, std::unique_ptr<Room>, std::less<>> rooms_;
  std::vector<Session*> lobby_;
  std::set<std::string> changedRooms_;  // room-list entries the lobby has not seen yet
  std::int64_t lastExpiryCheckMs_ = 0;
  std::mt19937 random_;
};

}  // namespace rooms::server
