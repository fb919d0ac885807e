#pragma once
// Streams its object's world position and rotation: the owner's copy writes them, every other
// copy is placed where the owner's stood. Disabled, the owner sends no placement and a copy keeps
// its own. Observed by the object's network view.
//
// Stream form: a bool (a placement follows), then the position (3 floats) and rotation (x, y, z, w).
#include "platform/engine/Component.h"
#include "platform/rooms/views/StreamObserver.h"

namespace rooms::views {

class NetworkTransformSync final : public engine::Component, public StreamObserver {
 public:
  void writeStream(StreamWriter& stream) override;
  void readStream(StreamReader& stream, const StreamInfo& info) override;
};

}  // namespace rooms::views
