#pragma once
// One-shot value tweens driven by the frame loop: a transform's scale or local position, or any
// float, moved from its value when the tween starts to a target over a duration along an easing
// curve. A tween first moves in the frame after it starts and lands exactly on the target in its
// last frame, then runs its completion callback. Game time drives it (a time scale of 0 holds it)
// unless it ignores the time scale. A tween whose target object is destroyed stops silently;
// cancelling a target stops its tweens without their callbacks.
//
//   engine::tween::scale(button.transform(), {1.2f, 1.2f, 1.0f}, 1.0f).ease(Ease::SineOut);
#include <functional>
#include <memory>

#include <glm/vec3.hpp>

#include "platform/engine/tween/Ease.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace engine::tween {

namespace detail {
struct TweenState;
}

// Handle to a started tween; the settings apply from its next step.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<detail::TweenState> state) : state_(std::move(state)) {}

  Tween& ease(Ease curve);
  Tween& onComplete(std::function<void()> callback);
  Tween& ignoreTimeScale(bool ignore = true);
  bool isRunning() const;
  // Stops it where it is; the completion callback does not run.
  void cancel();

 private:
  std::weak_ptr<detail::TweenState> state_;
};

Tween scale(Transform& target, glm::vec3 to, float seconds);
Tween moveLocal(Transform& target, glm::vec3 to, float seconds);
// Only the one coordinate moves, so tweens of x and y can run together.
Tween moveLocalX(Transform& target, float to, float seconds);
Tween moveLocalY(Transform& target, float to, float seconds);
// Calls apply with values from from to to; the tween belongs to owner (it stops with it).
Tween value(SceneObject& owner, float from, float to, float seconds, std::function<void(float)> apply);

// Stops every tween of the object (those of its transform and the values it owns).
void cancel(SceneObject& target);
bool isTweening(const SceneObject& target);

}  // namespace engine::tween
