#pragma once
// Engine-internal: the rules that fire lifecycle calls as objects and components change state.
#include "platform/engine/Behaviour.h"
#include "platform/engine/SceneObject.h"

namespace engine::detail {

struct Lifecycle {
  // Brings a component's calls in line with its state: awake() once when its object is first
  // active, onEnable()/onDisable() when active-and-enabled changes. Idempotent; a no-op while the
  // engine holds lifecycle calls (scene building, cloning).
  static void sync(Component& component);
  static void syncObject(SceneObject& object);
  // After activeSelf or the parent changed: recomputes activeInHierarchy down the subtree and
  // syncs the components of every object whose state changed.
  static void refreshHierarchy(SceneObject& object);
  static void destroyObject(SceneObject& object);
  static void destroyComponent(Component& component);

  // Calls fn(behaviour) for each active-and-enabled behaviour on the object, in order; stops when
  // the object is destroyed. Components added by a call are not visited.
  template <class Fn>
  static void forEachActiveBehaviour(SceneObject& object, Fn&& fn) {
    const std::size_t n = object.components_.size();
    for (std::size_t i = 0; i < n && !object.isDestroyed(); ++i) {
      auto* behaviour = dynamic_cast<Behaviour*>(object.components_[i].get());
      if (behaviour != nullptr && behaviour->isActiveAndEnabled()) fn(*behaviour);
    }
  }

 private:
  static bool computeActive(const SceneObject& object) noexcept;
  static void collectSubtree(SceneObject& root, std::vector<SceneObject*>& out);
  static void teardown(Component& component);
};

}  // namespace engine::detail
