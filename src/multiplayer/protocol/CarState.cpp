/*
 * Converts a car's state to and from the network stream. Nothing in the stream names a field, so
 * write and read must keep the same order and types; a change to one needs the same change in the
 * other.
 */
#include "multiplayer/protocol/CarState.h"

#include "platform/rooms/views/Placement.h"

namespace multiplayer {

using rooms::views::toGlm;
using rooms::views::toRooms;

void CarState::write(rooms::StreamWriter& stream) const {
  stream.write(toRooms(position));
  stream.write(toRooms(rotation));
  stream.write(toRooms(velocity));
  stream.write(yawRate);
  stream.write(steering);
  stream.write(throttle);
  stream.write(brake);
}

std::optional<CarState> CarState::read(rooms::StreamReader& stream) {
  CarState state;
  state.position = toGlm(stream.readVector3());
  state.rotation = toGlm(stream.readRotation());
  state.velocity = toGlm(stream.readVector3());
  state.yawRate = stream.readFloat();
  state.steering = stream.readFloat();
  state.throttle = stream.readFloat();
  state.brake = stream.readBool();
  // One check after the last read covers them all, so a partly filled state is never returned.
  if (stream.failed()) return std::nullopt;
  return state;
}

}  // namespace multiplayer
