/*
 * Starts tweens of transforms and plain floats and lets their handles adjust or stop them. Each
 * start function wraps its change in a callable of the eased progress and gives it to the engine's
 * TweenRunner, which steps it once per frame. A handle holds the shared state weakly, so once the
 * runner has dropped the tween, its setters do nothing and isRunning is false.
 */
#include "platform/engine/tween/Tween.h"

#include <glm/common.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/tween/TweenRunner.h"

namespace engine::tween {

Tween& Tween::ease(Ease curve) {
  if (auto state = state_.lock()) state->curve = curve;
  return *this;
}

Tween& Tween::onComplete(std::function<void()> callback) {
  if (auto state = state_.lock()) state->completed = std::move(callback);
  return *this;
}

Tween& Tween::ignoreTimeScale(bool ignore) {
  if (auto state = state_.lock()) state->unscaled = ignore;
  return *this;
}

bool Tween::isRunning() const {
  const auto state = state_.lock();
  // A finished tween reads as stopped too, since the runner sets cancelled before it runs the
  // completion callback.
  return state && !state->cancelled && state->owner;
}

void Tween::cancel() {
  if (auto state = state_.lock()) state->cancelled = true;
}

namespace {
// Eases a 3-vector of the transform from where it is now to the target; pick chooses which
// coordinates move.
Tween transformTween(Transform& target, glm::vec3 to, glm::bvec3 pick, float seconds, glm::vec3 (Transform::*get)() const,
                     void (Transform::*set)(glm::vec3)) {
  SceneObject& object = target.sceneObject();
  const glm::vec3 from = (target.*get)();
  Ref<Transform> ref(target);
  return TweenRunner::of(object.engine()).add(object, seconds, [=](float t) {
    Transform* placed = ref.get();
    if (placed == nullptr) return;
    // Read again at each step so that unpicked coordinates keep their present values: moving only
    // x from 0 to 10, t = 0.25 sets x to 2.5 and leaves y and z alone.
    const glm::vec3 now = (placed->*get)();
    (placed->*set)(glm::mix(now, from + (to - from) * t, glm::vec3(pick)));
  });
}
}  // namespace

Tween scale(Transform& target, glm::vec3 to, float seconds) {
  return transformTween(target, to, glm::bvec3(true), seconds, &Transform::localScale, &Transform::setLocalScale);
}

Tween moveLocal(Transform& target, glm::vec3 to, float seconds) {
  return transformTween(target, to, glm::bvec3(true), seconds, &Transform::localPosition, &Transform::setLocalPosition);
}

Tween moveLocalX(Transform& target, float to, float seconds) {
  return transformTween(target, {to, 0, 0}, {true, false, false}, seconds, &Transform::localPosition,
                        &Transform::setLocalPosition);
}

Tween moveLocalY(Transform& target, float to, float seconds) {
  return transformTween(target, {0, to, 0}, {false, true, false}, seconds, &Transform::localPosition,
                        &Transform::setLocalPosition);
}

Tween value(SceneObject& owner, float from, float to, float seconds, std::function<void(float)> apply) {
  // Ease::Spring takes t past 1, so apply can get values beyond the target: from 0 to 100, a third
  // of the way through gives about 109.
  return TweenRunner::of(owner.engine()).add(owner, seconds, [=](float t) { apply(from + (to - from) * t); });
}

void cancel(SceneObject& target) {
  // Looks the runner up directly, because TweenRunner::of would create one just to cancel nothing.
  if (TweenRunner* runner = target.engine().findObjectOfType<TweenRunner>()) runner->cancel(target);
}

bool isTweening(const SceneObject& target) {
  const TweenRunner* runner = target.engine().findObjectOfType<TweenRunner>();
  return runner != nullptr && runner->isTweening(target);
}

}  // namespace engine::tween
