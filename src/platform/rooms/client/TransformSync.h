#pragma once
// The network transform sync: streams a networked object's position and rotation in the service's own
// format. The owner's copy writes the pose it reads from `source`; every other copy hands received poses to
// `target` with the update's timing. Disabled, it writes nothing and ignores what arrives.
#include <functional>

#include "platform/rooms/client/NetworkViewHandler.h"

namespace rooms {

struct Pose {
  Vector3 position;
  Rotation rotation;
  friend bool operator==(const Pose&, const Pose&) = default;
};

class TransformSync : public NetworkViewHandler {
 public:
  std::function<Pose()> source;
  std::function<void(const Pose&, const StreamInfo&)> target;
  bool enabled = true;

  void onWriteStream(StreamWriter& writer) override;
  void onReadStream(StreamReader& reader, const StreamInfo& info) override;
};

}  // namespace rooms
