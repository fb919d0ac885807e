#pragma once
// A network view's identity on one player: which view, who owns it, whether it is mine, and its remote calls.
// Registers its handler with the room service for as long as it lives.
#include <string_view>

#include "platform/rooms/client/RoomService.h"

namespace rooms {

class NetworkView {
 public:
  NetworkView(RoomService& service, int viewId, NetworkViewHandler* handler);
  ~NetworkView();
  NetworkView(const NetworkView&) = delete;
  NetworkView& operator=(const NetworkView&) = delete;

  int viewId() const { return viewId_; }
  int ownerActor() const;
  bool isMine() const;
  bool remoteCall(std::string_view method, Target target, const Arguments& args = {});

 private:
  RoomService& service_;
  int viewId_;
};

}  // namespace rooms
