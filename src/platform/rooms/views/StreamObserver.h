#pragma once
// A component whose state its object's network view streams. The owner's copy writes, every other
// player's copy reads the same values back in the same order, at the client's serialisation rate.
#include "platform/rooms/client/RoomTypes.h"
#include "platform/rooms/protocol/StreamBuffer.h"

namespace rooms::views {

class StreamObserver {
 public:
  virtual ~StreamObserver() = default;
  virtual void writeStream(StreamWriter& stream) = 0;
  virtual void readStream(StreamReader& stream, const StreamInfo& info) = 0;
};

}  // namespace rooms::views
