#pragma once
// What a network view's behaviour implements: writing and reading its state stream, and receiving remote calls.
#include <string_view>

#include "platform/rooms/client/RoomTypes.h"
#include "platform/rooms/protocol/StreamBuffer.h"

namespace rooms {

class NetworkViewHandler {
 public:
  virtual ~NetworkViewHandler() = default;
  // On the owner, at the serialisation rate. Writing nothing sends nothing this time.
  virtual void onWriteStream(StreamWriter&) {}
  // On every other player, for each update that arrives (older ones than the last are dropped).
  virtual void onReadStream(StreamReader&, const StreamInfo&) {}
  virtual void onRemoteCall(std::string_view /*method*/, const Arguments& /*args*/, int /*senderActor*/) {}
};

}  // namespace rooms
