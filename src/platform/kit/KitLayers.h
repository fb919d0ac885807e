#pragma once
// The layers the kit puts its scene objects on. The settings registry may move them (its layer
// settings) before a track is built; the braking-ground mask follows the braking-ground layer.
#include <cstdint>

namespace kit {

struct KitLayers {
  static inline int road = 8;           // road surface and kerbs
  static inline int brakingGround = 9;  // run-off and ground around the track: slows cars down
  static inline int walls = 10;
  static inline int cars = 11;

  static std::uint32_t bit(int layer) noexcept { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }
  static std::uint32_t brakingGroundMask() noexcept { return bit(brakingGround); }
};

}  // namespace kit
