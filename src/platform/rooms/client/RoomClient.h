/*
 * Declares the concrete RoomService and hides its state and protocol logic behind a private Impl,
 * so users of this header do not depend on the transport or codec. Operations check the current
 * state, then pass a message to Impl, while the getters read the state Impl holds. A caller
 * constructs the client, adds its listeners, calls connect() and then keeps calling service().
 */
#pragma once
// The room client over UDP. Single-threaded: all work happens inside service(), called from the frame loop.
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "platform/rooms/client/RoomService.h"

namespace rooms {

enum class LogLevel { Info, Warning, Error };
using LogSink = std::function<void(LogLevel, std::string_view)>;
using ClockMs = std::function<std::int64_t()>;  // a monotonic clock in milliseconds

// Declared ahead of the class because it is the constructor's default clock.
std::int64_t steadyClockMs();

class RoomClient final : public RoomService {
 public:
  // Passing another clock lets the caller control the time the client sees; an empty function
  // selects steadyClockMs as well.
  explicit RoomClient(ClientSettings settings, ClockMs clock = steadyClockMs);
  ~RoomClient() override;
  // Deleting the copy operations also rules out moving, so references held by NetworkView keep
  // pointing at the same client.
  RoomClient(const RoomClient&) = delete;
  RoomClient& operator=(const RoomClient&) = delete;

  // Replaces the previous sink; there is one at a time.
  void setLogSink(LogSink sink);
  const ClientSettings& settings() const;
  const std::vector<RegionPing>& regionPings() const;
  std::uint64_t droppedDatagrams() const;  // by the network condition, both directions

  void service() override;

  void setFixedRegion(std::string token) override;
  bool connect() override;
  void disconnect() override;
  void setNickname(std::string nickname) override;
  const std::string& nickname() const override;

  ClientState state() const override;
  // Stays true inside a room, because lobby and room membership are tracked apart from the
  // connection state.
  bool isConnectedAndReady() const override;
  bool inLobby() const override;
  bool inRoom() const override;
  bool isMasterClient() const override;
  // Points into the client's own data, as currentRoom() does, so neither result should be stored.
  const Player* localPlayer() const override;
  std::vector<Player> playerList() const override;
  const CurrentRoom* currentRoom() const override;
  const std::string& currentRegion() const override;
  std::int64_t serverTimeMs() const override;
  int pingMs() const override;

  bool joinLobby() override;
  bool leaveLobby() override;
  bool createRoom(const std::string& name, const RoomOptions& options) override;
  bool joinRoom(const std::string& name) override;
  bool joinRandomRoom(const Properties& expected, int maxPlayers) override;
  bool leaveRoom(bool becomeInactive) override;

  bool setPlayerProperties(const Properties& changes) override;
  bool setRoomProperties(const Properties& changes) override;
  bool setRoomOpen(bool open) override;
  bool setRoomVisible(bool visible) override;
  bool closeConnection(int actorNumber) override;

  bool raiseEvent(std::uint8_t code, const Arguments& content, Target target) override;

  // The id is chosen locally, so the record comes back at once; nullopt means no room or no free
  // id.
  std::optional<InstantiationRecord> instantiate(const std::string& templateName, const Vector3& position,
                                                 const Rotation& rotation) override;
  bool destroy(int viewId) override;
  // Handlers, level loaders and listeners are held as raw pointers, so their owners must detach
  // them before destroying them.
  void registerView(int viewId, NetworkViewHandler* handler) override;
  void unregisterView(int viewId) override;
  int ownerOf(int viewId) const override;
  bool isMine(int viewId) const override;
  bool remoteCall(int viewId, std::string_view method, Target target, const Arguments& args) override;

  void setLevelLoader(LevelLoader* loader) override;
  void setAutomaticallySyncScene(bool enabled) override;
  bool loadLevel(const std::string& name) override;
  float levelLoadingProgress() const override;

  // Null is ignored, and adding the same listener twice keeps a single entry.
  void addListener(RoomListener* listener) override;
  void removeListener(RoomListener* listener) override;

  void setNetworkCondition(const NetworkCondition& condition) override;
  const NetworkCondition& networkCondition() const override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace rooms
