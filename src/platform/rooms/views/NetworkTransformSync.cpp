/*
 * Streams a presence flag followed by position and rotation in the room's own types, and on a copy
 * hands them to the placement callback if one is set, otherwise to the transform.
 */
#include "platform/rooms/views/NetworkTransformSync.h"

#include "platform/engine/Transform.h"
#include "platform/rooms/views/Placement.h"

namespace rooms::views {

void NetworkTransformSync::writeStream(StreamWriter& stream) {
  stream.write(enabled());
  if (!enabled()) return;
  stream.write(toRooms(transform().position()));
  stream.write(toRooms(transform().rotation()));
}

void NetworkTransformSync::readStream(StreamReader& stream, const StreamInfo& info) {
  if (!stream.readBool()) return;
  const Vector3 position = stream.readVector3();
  const Rotation rotation = stream.readRotation();
  // Checked only after both values are read, so a disabled copy still leaves the stream at the
  // next observer's first value.
  if (stream.failed() || !enabled()) return;
  if (placement_) {
    placement_(toGlm(position), toGlm(rotation), info);
    return;
  }
  transform().setPositionAndRotation(toGlm(position), toGlm(rotation));
}

}  // namespace rooms::views
