#pragma once
// Numbers in 0..1 from a name (FNV-1a, then xorshift), for scenery that must look the same every
// time and leave the game's random numbers alone.
#include <cstdint>
#include <string>

namespace kit {

class Scatter {
 public:
  explicit Scatter(const std::string& seed) {
    for (const char c : seed) state_ = (state_ ^ static_cast<std::uint8_t>(c)) * 16777619u;
    if (state_ == 0) state_ = 1;
  }
  float next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
  }
  float between(float low, float high) { return low + (high - low) * next(); }

 private:
  std::uint32_t state_ = 2166136261u;
};

}  // namespace kit
