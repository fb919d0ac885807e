#include "platform/engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::tween {

float ease(Ease curve, float progress) noexcept {
  const float t = std::clamp(progress, 0.0f, 1.0f);
  constexpr float pi = std::numbers::pi_v<float>;
  switch (curve) {
    case Ease::Linear: return t;
    case Ease::SineOut: return std::sin(t * pi * 0.5f);
    case Ease::Spring:
      // A damped swing around the end value; the (1 - t) factor lands it exactly at t = 1.
      return 1.0f - std::exp(-6.0f * t) * std::cos(3.0f * pi * t) * (1.0f - t);
  }
  return t;
}

}  // namespace engine::tween
