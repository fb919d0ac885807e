#pragma once
// A component is a part attached to a scene object: its transform, a collider, a renderer model or a
// behaviour. The engine calls the lifecycle hooks below for every kind of component, so platform
// layers (physics, audio, UI) can register and unregister their parts as objects come and go.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"

namespace engine {

class Engine;
class SceneObject;
class Transform;

namespace detail {
struct Lifecycle;
class CloneContext;
}  // namespace detail

class Component : public Object {
 public:
  Component() = default;
  // Copying a component copies its settings (the enabled flag and the derived class's fields) but
  // not its place: the copy belongs to no object until the engine attaches it.
  Component(const Component& other);
  ~Component() override;

 protected:
  // For parts that belong to their object from birth (the transform).
  explicit Component(SceneObject& owner) noexcept : sceneObject_(&owner) {}

 public:

  SceneObject& sceneObject() const noexcept { return *sceneObject_; }
  Transform& transform() const noexcept;
  Engine& engine() const noexcept;
  const std::string& name() const noexcept;
  bool compareTag(const std::string& tag) const noexcept;

  bool enabled() const noexcept { return enabled_; }
  void setEnabled(bool enabled);
  // True while the object is active in the hierarchy and the component enabled (and not destroyed).
  bool isActiveAndEnabled() const noexcept { return enableCalled_; }

  // The same as sceneObject().getComponent<T>(); the other lookups are on the object.
  template <class T>
  T* getComponent() const;

  // Lifecycle hooks. awake(): once, when the object is first active. onEnable()/onDisable(): each
  // time the component becomes active-and-enabled or stops being so. onDestroy(): once, when
  // destroyed, if awake() ran.
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}

  // Makes a copy for a cloned object. The default copies the derived class with its copy
  // constructor (recorded when the component was added); override for non-copyable parts.
  virtual std::unique_ptr<Component> clone() const;

  using CloneFunction = std::unique_ptr<Component> (*)(const Component&);

 private:
  friend class Engine;
  friend class SceneObject;
  friend struct detail::Lifecycle;
  friend class detail::CloneContext;

  SceneObject* sceneObject_ = nullptr;
  CloneFunction cloneFunction_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enableCalled_ = false;
};

}  // namespace engine
