#include "multiplayer/lobby/Reconnection.h"

#include "platform/rooms/client/RoomListener.h"
#include "platform/rooms/client/RoomService.h"

namespace multiplayer {
namespace {

// Registered only between a disconnect and its callback, on one service at a time.
struct ConnectWhenDisconnected final : rooms::RoomListener {
  rooms::RoomService* service = nullptr;
  void onDisconnected(const rooms::DisconnectCause&) override {
    rooms::RoomService* waiting = service;
    service = nullptr;
    waiting->removeListener(this);
    waiting->connect();
  }
};

ConnectWhenDisconnected pending;

}  // namespace

void reconnect(rooms::RoomService& service) {
  if (service.state() == rooms::ClientState::Disconnected) {
    service.connect();
    return;
  }
  // A previous wait on another service is dropped: that service may be gone.
  pending.service = &service;
  service.addListener(&pending);
  service.disconnect();
}

}  // namespace multiplayer
