#include "multiplayer/lobby/Reconnection.h"

#include <map>
#include <memory>

#include "platform/rooms/client/RoomListener.h"
#include "platform/rooms/client/RoomService.h"

namespace multiplayer {
namespace {

// Registered on its service only between a disconnect and its callback.
struct ConnectWhenDisconnected final : rooms::RoomListener {
  explicit ConnectWhenDisconnected(rooms::RoomService& waiting) : service(waiting) {}
  void onDisconnected(const rooms::DisconnectCause&) override {
    service.removeListener(this);
    service.connect();
  }
  rooms::RoomService& service;
};

// One wait per service (a test process runs several clients), kept for the run: a service that is
// gone never calls its wait again, and a new one at the same address takes the wait over.
ConnectWhenDisconnected& waitOn(rooms::RoomService& service) {
  static std::map<rooms::RoomService*, std::unique_ptr<ConnectWhenDisconnected>> waits;
  std::unique_ptr<ConnectWhenDisconnected>& wait = waits[&service];
  if (!wait) wait = std::make_unique<ConnectWhenDisconnected>(service);
  return *wait;
}

}  // namespace

void reconnect(rooms::RoomService& service) {
  if (service.state() == rooms::ClientState::Disconnected) {
    service.connect();
    return;
  }
  service.addListener(&waitOn(service));
  service.disconnect();
}

}  // namespace multiplayer
