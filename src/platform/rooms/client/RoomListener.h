#pragma once
// The callbacks of the room client. Every one is delivered from RoomClient::service(), on the caller's thread.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/rooms/client/RoomTypes.h"

namespace rooms {

class RoomListener {
 public:
  virtual ~RoomListener() = default;

  virtual void onConnected() {}          // transport up, identity not yet accepted
  virtual void onConnectedToMaster() {}  // accepted: lobby and room operations may follow
  virtual void onDisconnected(const DisconnectCause&) {}
  virtual void onRegionsPinged(const std::vector<RegionPing>&) {}

  virtual void onJoinedLobby() {}
  virtual void onLeftLobby() {}
  virtual void onRoomListUpdate(const std::vector<RoomInfo>&) {}

  virtual void onCreatedRoom() {}
  virtual void onCreateRoomFailed(int /*code*/, const std::string& /*message*/) {}
  virtual void onJoinedRoom() {}
  virtual void onJoinRoomFailed(int /*code*/, const std::string& /*message*/) {}
  virtual void onJoinRandomFailed(int /*code*/, const std::string& /*message*/) {}
  virtual void onLeftRoom() {}

  virtual void onPlayerEntered(const Player&) {}
  // The player left the room; `isInactive` on the record tells whether its slot is kept.
  virtual void onPlayerLeft(const Player&) {}
  // An inactive slot's time-to-live ran out; the player is gone from the room.
  virtual void onPlayerSlotExpired(const Player&) {}
  virtual void onPlayerPropertiesUpdate(const Player&, const Properties& /*changed*/) {}
  virtual void onPlayerNicknameChanged(const Player&) {}
  virtual void onRoomPropertiesUpdate(const Properties& /*changed*/) {}
  virtual void onRoomFlagsChanged(bool /*isOpen*/, bool /*isVisible*/) {}
  virtual void onMasterClientSwitched(const Player& /*newMaster*/) {}
  virtual void onEvent(std::uint8_t /*code*/, int /*senderActor*/, const Arguments& /*content*/) {}

  // Another player's network object, or one that existed before the local player joined.
  virtual void onInstantiate(const InstantiationRecord&) {}
  virtual void onDestroy(int /*viewId*/) {}
  virtual void onOperationFailed(const std::string& /*operation*/, int /*code*/, const std::string& /*message*/) {}
};

}  // namespace rooms
