/*
 * Keeps an engine's started tweens in a list and advances them each frame. add queues a state and
 * returns a weak handle to it, and update applies the eased progress. Cancelling only sets a flag;
 * update erases flagged states after its loop, so callbacks can cancel or start tweens while the
 * list is being walked.
 */
#include "platform/engine/tween/TweenRunner.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace engine::tween {

TweenRunner& TweenRunner::of(Engine& engine) {
  if (TweenRunner* runner = engine.findObjectOfType<TweenRunner>()) return *runner;
  SceneObject& holder = engine.createObject("Tweens");
  engine.keepAcrossScenes(holder);
  return holder.addComponent<TweenRunner>();
}

Tween TweenRunner::add(SceneObject& owner, float seconds, std::function<void(float)> apply) {
  auto state = std::make_shared<detail::TweenState>();
  state->owner = owner;
  state->apply = std::move(apply);
  state->duration = seconds > 0.0f ? seconds : 0.0f;
  state->startFrame = sceneObject().engine().time().frameCount();
  tweens_.push_back(state);
  return Tween(state);
}

void TweenRunner::cancel(const SceneObject& owner) {
  for (const auto& tween : tweens_) {
    if (tween->owner.get() == &owner) tween->cancelled = true;
  }
}

bool TweenRunner::isTweening(const SceneObject& owner) const {
  return std::any_of(tweens_.begin(), tweens_.end(),
                     [&](const auto& t) { return !t->cancelled && t->owner.get() == &owner; });
}

void TweenRunner::update() {
  const Time& time = sceneObject().engine().time();
  // Callbacks may start tweens (appended, they wait for the next frame) or cancel others.
  for (std::size_t i = 0; i < tweens_.size(); ++i) {
    // A copy of the pointer, because a callback that starts a tween can reallocate tweens_.
    const std::shared_ptr<detail::TweenState> tween = tweens_[i];
    if (tween->cancelled || !tween->owner) {
      tween->cancelled = true;
      continue;
    }
    if (tween->startFrame == time.frameCount()) continue;
    tween->elapsed += tween->unscaled ? time.unscaledDeltaTime() : time.deltaTime();
    // A duration of 0 is done at the first step, which keeps the division below from dividing by
    // zero.
    const bool done = tween->elapsed >= tween->duration;
    tween->apply(done ? 1.0f : ease(tween->curve, tween->elapsed / tween->duration));
    // Tested again because apply may have cancelled the tween, and then the completion callback
    // must not run.
    if (done && !tween->cancelled) {
      tween->cancelled = true;
      if (tween->completed) tween->completed();
    }
  }
  std::erase_if(tweens_, [](const auto& t) { return t->cancelled; });
}

}  // namespace engine::tween
