#pragma once
// Easing curves: progress 0..1 in, eased progress out (0 at 0, 1 at 1).
namespace engine::tween {

enum class Ease {
  Linear,
  SineOut,  // fast start, gentle stop
  Spring,   // overshoots, then settles on the end value with a few damped swings
};

float ease(Ease curve, float progress) noexcept;

}  // namespace engine::tween
