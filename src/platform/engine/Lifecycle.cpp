/*
 * Turns changes of state into the awake, enable, disable and destroy calls of components.
 * refreshHierarchy() works out which objects became active or inactive and passes them to sync(),
 * which compares a component's state with the calls already made and fires the difference.
 * Destruction runs teardown() first, marks the objects and components destroyed afterwards, and
 * then raises the engine's garbage_ flag. Because the fired calls can change the same objects,
 * flags are set before a call and the state is read again after it.
 */
#include "platform/engine/Lifecycle.h"

#include "platform/engine/Engine.h"
#include "platform/engine/RoutineScheduler.h"

namespace engine::detail {

bool Lifecycle::computeActive(const SceneObject& object) noexcept {
  if (!object.activeSelf_ || object.isDestroyed()) return false;
  // A child relies on its parent's stored flag, so parents must be settled before their children.
  // Only a root looks at the scene, and roots among templates are never active.
  const Transform* parent = object.transform_.parent();
  if (parent != nullptr) return parent->sceneObject().activeInHierarchy_;
  return object.scene_->kind() != Scene::Kind::Templates;
}

void Lifecycle::sync(Component& c) {
  SceneObject& object = *c.sceneObject_;
  Engine& engine = object.engine();
  if (engine.lifecycleHold_ > 0) {
    engine.heldObjects_.push_back(object.ref());
    return;
  }
  auto* behaviour = dynamic_cast<Behaviour*>(&c);
  // A lambda rather than a stored value, because awake() may deactivate or destroy the object.
  const auto objectActive = [&] { return !c.isDestroyed() && !object.destroying_ && object.activeInHierarchy_; };

  if (objectActive() && !c.awoken_) {
    c.awoken_ = true;
    c.awake();
  }
  const bool shouldBeEnabled = objectActive() && c.awoken_ && c.enabled_;
  if (shouldBeEnabled && !c.enableCalled_) {
    c.enableCalled_ = true;
    if (behaviour != nullptr) {
      // A behaviour that has already started runs again at once. Otherwise it waits in
      // pendingStart_, and queuedForStart_ stops a second entry when it is disabled and enabled
      // again before starting.
      behaviour->runnable_ = behaviour->started_;
      if (!behaviour->started_ && !behaviour->queuedForStart_) {
        behaviour->queuedForStart_ = true;
        engine.pendingStart_.push_back(behaviour);
      }
    }
    c.onEnable();
  } else if (!shouldBeEnabled && c.enableCalled_) {
    c.enableCalled_ = false;
    if (behaviour != nullptr) behaviour->runnable_ = false;
    c.onDisable();
  }
  // Routines end with their object's deactivation, not with the behaviour's disabling.
  if (behaviour != nullptr && !objectActive()) engine.routines_->stopOwnedBy(*behaviour, TaskFilter::Everything);
}

void Lifecycle::syncObject(SceneObject& object) {
  // The count is taken first because a call may add components; attach() syncs those itself.
  const std::size_t n = object.components_.size();
  for (std::size_t i = 0; i < n; ++i) sync(*object.components_[i]);
}

void Lifecycle::refreshHierarchy(SceneObject& root) {
  std::vector<SceneObject*> changed;
  // First settle every object's state, so that calls fired below see the final hierarchy.
  const auto settle = [&](auto& self, SceneObject& object) -> void {
    const bool active = computeActive(object);
    // An unchanged object ends the descent, since children depend on their ancestors only through
    // this flag.
    if (active == object.activeInHierarchy_) return;
    object.activeInHierarchy_ = active;
    changed.push_back(&object);
    for (Transform* child : object.transform_.children()) self(self, child->sceneObject());
  };
  settle(settle, root);
  for (SceneObject* object : changed) syncObject(*object);
}

void Lifecycle::collectSubtree(SceneObject& root, std::vector<SceneObject*>& out) {
  out.push_back(&root);
  for (Transform* child : root.transform_.children()) {
    if (!child->sceneObject().isDestroyed()) collectSubtree(child->sceneObject(), out);
  }
}

void Lifecycle::teardown(Component& c) {
  if (auto* behaviour = dynamic_cast<Behaviour*>(&c)) {
    behaviour->runnable_ = false;
    c.engine().routines_->stopOwnedBy(*behaviour, TaskFilter::Everything);
  }
  if (c.enableCalled_) {
    c.enableCalled_ = false;
    c.onDisable();
  }
  // A component that was never awake gets no onDestroy().
  if (c.awoken_) c.onDestroy();
}

void Lifecycle::destroyObject(SceneObject& root) {
  if (root.isDestroyed() || root.destroying_) return;
  std::vector<SceneObject*> subtree;
  collectSubtree(root, subtree);
  // Marking the whole subtree before any call makes a nested destroyObject() on its members return
  // early and stops sync() from enabling anything in it.
  for (SceneObject* object : subtree) object->destroying_ = true;
  for (SceneObject* object : subtree) {
    for (std::size_t i = 0; i < object->components_.size(); ++i) {
      Component& c = *object->components_[i];
      if (!c.isDestroyed()) teardown(c);
    }
  }
  // Objects made under the dying tree by its own calls go with it.
  subtree.clear();
  collectSubtree(root, subtree);
  for (SceneObject* object : subtree) {
    object->activeInHierarchy_ = false;
    for (auto& c : object->components_) {
      if (auto* behaviour = dynamic_cast<Behaviour*>(c.get())) behaviour->runnable_ = false;
      c->markDestroyed();
    }
    object->transform_.markDestroyed();
    object->markDestroyed();
  }
  root.engine().garbage_ = true;
}

void Lifecycle::destroyComponent(Component& c) {
  if (c.isDestroyed()) return;
  Engine& engine = c.engine();
  if (&c == &c.sceneObject_->transform_) {
    engine.log().error("the transform of '" + c.name() + "' cannot be removed; destroy the object instead");
    return;
  }
  teardown(c);
  c.markDestroyed();
  engine.garbage_ = true;
}

}  // namespace engine::detail
