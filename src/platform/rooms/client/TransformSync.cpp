/*
 * Carries an object's pose through a state stream, position first and rotation second on both
 * sides.
 */
#include "platform/rooms/client/TransformSync.h"

namespace rooms {

void TransformSync::onWriteStream(StreamWriter& writer) {
  if (!enabled || !source) return;
  Pose pose = source();
  writer.write(pose.position);
  writer.write(pose.rotation);
}

void TransformSync::onReadStream(StreamReader& reader, const StreamInfo& info) {
  if (!enabled || !target) return;
  // Braces evaluate left to right, so the reads match the write order; a failed read never reaches
  // the target.
  Pose pose{reader.readVector3(), reader.readRotation()};
  if (!reader.failed()) target(pose, info);
}

}  // namespace rooms
