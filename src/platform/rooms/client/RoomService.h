#pragma once
// The room service as a game sees it. Game behaviours are written against this interface; RoomClient is the
// real implementation, serviced once per frame. Every operation returns at once: false (with a log line) when
// it cannot be sent in the current state, true when sent; its outcome arrives later as a RoomListener callback.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rooms/client/RoomTypes.h"

namespace rooms {

class LevelLoader;
class NetworkViewHandler;
class RoomListener;

class RoomService {
 public:
  virtual ~RoomService() = default;

  // Sends, receives and delivers every callback due. Call once per frame.
  virtual void service() = 0;

  // Connection. The region, identity and version come from the client's settings.
  virtual void setFixedRegion(std::string token) = 0;  // empty: best region by ping
  virtual bool connect() = 0;
  virtual void disconnect() = 0;
  virtual void setNickname(std::string nickname) = 0;
  virtual const std::string& nickname() const = 0;

  // State.
  virtual ClientState state() const = 0;
  virtual bool isConnectedAndReady() const = 0;
  virtual bool inLobby() const = 0;
  virtual bool inRoom() const = 0;
  virtual bool isMasterClient() const = 0;
  virtual const Player* localPlayer() const = 0;
  virtual std::vector<Player> playerList() const = 0;  // active players by actor number
  virtual const CurrentRoom* currentRoom() const = 0;  // null outside a room
  virtual const std::string& currentRegion() const = 0;
  virtual std::int64_t serverTimeMs() const = 0;
  virtual int pingMs() const = 0;

  // Lobby and rooms.
  virtual bool joinLobby() = 0;
  virtual bool leaveLobby() = 0;
  virtual bool createRoom(const std::string& name, const RoomOptions& options) = 0;
  virtual bool joinRoom(const std::string& name) = 0;  // rejoins a slot the player left inactive
  virtual bool joinRandomRoom(const Properties& expected, int maxPlayers) = 0;  // maxPlayers 0: any
  virtual bool leaveRoom(bool becomeInactive) = 0;

  // Properties are merged on write and echoed to every player, the writer included.
  virtual bool setPlayerProperties(const Properties& changes) = 0;  // on the local player
  virtual bool setRoomProperties(const Properties& changes) = 0;    // master only
  virtual bool setRoomOpen(bool open) = 0;                          // master only
  virtual bool setRoomVisible(bool visible) = 0;                    // master only
  virtual bool closeConnection(int actorNumber) = 0;                // master only

  // Room events: reliable, to all players (the sender included) or to the others.
  virtual bool raiseEvent(std::uint8_t code, const Arguments& content, Target target) = 0;

  // Network objects. The record is the local copy's identity; others get onInstantiate.
  virtual std::optional<InstantiationRecord> instantiate(const std::string& templateName, const Vector3& position,
                                                         const Rotation& rotation) = 0;
  virtual bool destroy(int viewId) = 0;  // owner only
  virtual void registerView(int viewId, NetworkViewHandler* handler) = 0;
  virtual void unregisterView(int viewId) = 0;
  virtual int ownerOf(int viewId) const = 0;  // 0 when unknown
  virtual bool isMine(int viewId) const = 0;
  // To all (the local copy's handler runs at once) or to the others.
  virtual bool remoteCall(int viewId, std::string_view method, Target target, const Arguments& args) = 0;

  // Level loading for the whole room: the master loads, the others follow when synchronisation is on.
  virtual void setLevelLoader(LevelLoader* loader) = 0;
  virtual void setAutomaticallySyncScene(bool enabled) = 0;
  virtual bool loadLevel(const std::string& name) = 0;  // master only
  virtual float levelLoadingProgress() const = 0;

  virtual void addListener(RoomListener* listener) = 0;
  virtual void removeListener(RoomListener* listener) = 0;

  virtual void setNetworkCondition(const NetworkCondition& condition) = 0;
  virtual const NetworkCondition& networkCondition() const = 0;
};

}  // namespace rooms
