/*
 * Sets up scene objects, switches their own active flag and takes in new components. Flag changes
 * and newly attached components are both handed to detail::Lifecycle.
 */
#include "platform/engine/SceneObject.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Lifecycle.h"

namespace engine {

SceneObject::SceneObject(Engine& engine, Scene& scene, std::string name)
    : engine_(&engine), scene_(&scene), name_(std::move(name)), transform_(*this) {}

SceneObject::~SceneObject() = default;

void SceneObject::setActive(bool active) {
  if (activeSelf_ == active || isDestroyed()) return;
  activeSelf_ = active;
  detail::Lifecycle::refreshHierarchy(*this);
}

std::vector<Component*> SceneObject::components() const {
  std::vector<Component*> live;
  for (const auto& c : components_) {
    if (!c->isDestroyed()) live.push_back(c.get());
  }
  return live;
}

Component& SceneObject::attach(std::unique_ptr<Component> component, Component::CloneFunction cloner) {
  Component& c = *component;
  c.sceneObject_ = this;
  c.cloneFunction_ = cloner;
  components_.push_back(std::move(component));
  // Behaviours are also listed with the engine by plain pointer; the unique_ptr in components_
  // remains the owner.
  if (auto* behaviour = dynamic_cast<Behaviour*>(&c)) engine_->behaviours_.push_back(behaviour);
  // A component added to an object on its way out is marked destroyed at once and never synced.
  if (isDestroyed() || destroying_) {
    c.markDestroyed();
    engine_->garbage_ = true;
  } else {
    detail::Lifecycle::sync(c);
  }
  return c;
}

}  // namespace engine
