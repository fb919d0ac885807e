#pragma once
// The behaviour that steps every tween of an engine once per frame. It lives on an object that
// survives scene changes ("Tweens"), made by the first tween started.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/tween/Tween.h"

namespace engine::tween {

namespace detail {
struct TweenState {
  Ref<SceneObject> owner;
  std::function<void(float)> apply;  // takes the eased progress
  std::function<void()> completed;
  Ease curve = Ease::Linear;
  float duration = 0.0f;
  float elapsed = 0.0f;
  std::uint64_t startFrame = 0;
  bool unscaled = false;
  bool cancelled = false;
};
}  // namespace detail

class TweenRunner final : public Behaviour {
 public:
  // The engine's runner, made when there is none.
  static TweenRunner& of(Engine& engine);

  Tween add(SceneObject& owner, float seconds, std::function<void(float)> apply);
  void cancel(const SceneObject& owner);
  bool isTweening(const SceneObject& owner) const;

  void update() override;

 private:
  std::vector<std::shared_ptr<detail::TweenState>> tweens_;
};

}  // namespace engine::tween
