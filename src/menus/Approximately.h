#pragma once
// The engine's approximate equality of floats: within a millionth of the larger magnitude (or a few
// of the smallest steps near zero), so a value eased towards a target counts as arrived.
#include <algorithm>
#include <cmath>
#include <limits>

namespace menus {

inline bool Approximately(float a, float b) noexcept {
  const float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                                   8.0f * std::numeric_limits<float>::denorm_min());
  return std::fabs(b - a) < tolerance;
}

}  // namespace menus
