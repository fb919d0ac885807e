#include "platform/engine/Random.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

namespace engine {

std::uint32_t Random::seedFromClock() noexcept {
  const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
  return static_cast<std::uint32_t>(ticks ^ (ticks >> 32));
}

int Random::range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  return std::uniform_int_distribution<int>(min, maxExclusive - 1)(generator_);
}

float Random::range(float min, float max) {
  if (max <= min) return min;
  // The distribution excludes its upper end; the next float up makes max itself reachable.
  const float upper = std::nextafter(max, std::numeric_limits<float>::max());
  return std::min(std::uniform_real_distribution<float>(min, upper)(generator_), max);
}

}  // namespace engine
