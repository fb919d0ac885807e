// Fuzzes the networked car's state reader with whatever a room may relay. What it accepts must write back
// to a stream that reads again to the same state.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <span>

#include "multiplayer/protocol/CarState.h"

namespace {

// A NaN read equals a NaN written; -0 may come back as 0 (the packing keeps whole numbers short).
bool same(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }

bool sameState(const multiplayer::CarState& a, const multiplayer::CarState& b) {
  const float fa[] = {a.position.x, a.position.y, a.position.z, a.rotation.x, a.rotation.y, a.rotation.z,
                      a.rotation.w, a.velocity.x, a.velocity.y, a.velocity.z, a.yawRate,    a.steering, a.throttle};
  const float fb[] = {b.position.x, b.position.y, b.position.z, b.rotation.x, b.rotation.y, b.rotation.z,
                      b.rotation.w, b.velocity.x, b.velocity.y, b.velocity.z, b.yawRate,    b.steering, b.throttle};
  return std::equal(std::begin(fa), std::end(fa), std::begin(fb), same) && a.brake == b.brake;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  rooms::StreamReader reader(std::span<const std::uint8_t>(data, size));
  const auto state = multiplayer::CarState::read(reader);
  if (!state) return 0;
  rooms::StreamWriter writer;
  state->write(writer);
  rooms::StreamReader again(writer.bytes());
  const auto reread = multiplayer::CarState::read(again);
  if (!reread || !again.atEnd() || !sameState(*state, *reread)) std::abort();
  return 0;
}
