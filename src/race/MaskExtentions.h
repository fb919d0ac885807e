#pragma once
// Whether a layer belongs to a layer mask.
#include <cstdint>

namespace race::MaskExtentions {

// True when bit (layer mod 32) of the mask is set; layer 33 tests bit 1.
constexpr bool LayerInMask(std::uint32_t mask, int layer) noexcept {
  const int bit = ((layer % 32) + 32) % 32;
  return (mask & (std::uint32_t{1} << bit)) != 0;
}

}  // namespace race::MaskExtentions
