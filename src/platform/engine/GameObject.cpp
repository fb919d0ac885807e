/*
 * Switches scene objects on and off and takes ownership of their components, leaving the lifecycle
 * calls that follow to Lifecycle.
 */
#include "platform/engine/GameObject.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Lifecycle.h"

namespace engine {

GameObject::GameObject(Engine& engine, Scene& scene, std::string name)
    : engine_(&engine), scene_(&scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::setActive(bool active) {
  if (activeSelf_ == active || isDestroyed()) return;
  activeSelf_ = active;
  detail::Lifecycle::refreshHierarchy(*this);
}

std::vector<Component*> GameObject::components() const {
  std::vector<Component*> live;
  for (const auto& c : components_) {
    if (!c->isDestroyed()) live.push_back(c.get());
  }
  return live;
}

Component& GameObject::attach(std::unique_ptr<Component> component, Component::CloneFunction cloner) {
  // Stays valid after the move below, since only the owning pointer moves, not the component.
  Component& c = *component;
  c.gameObject_ = this;
  c.cloneFunction_ = cloner;
  components_.push_back(std::move(component));
  if (auto* behaviour = dynamic_cast<Behaviour*>(&c)) engine_->behaviours_.push_back(behaviour);
  // A component added to a dead or dying object is marked destroyed at once, so sync() is skipped
  // and awake() never runs.
  if (isDestroyed() || destroying_) {
    c.markDestroyed();
    engine_->garbage_ = true;
  } else {
    detail::Lifecycle::sync(c);
  }
  return c;
}

}  // namespace engine
