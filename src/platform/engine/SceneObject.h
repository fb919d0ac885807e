/*
 * Ties a transform and a list of owned components together under one object and finds components
 * by type, on the object itself, down its subtree or up its parents. addComponent builds the
 * component and passes it to attach with a matching copy function. The searches in the subtree
 * share visitTree, which walks the transforms' child links, while the parent search follows the
 * parent links. Components marked destroyed stay in the list for a while, so the lookups skip
 * them.
 */
#pragma once
// A scene object: a name, a tag, a layer, an active flag, a transform and a list of components.
// Objects are created and owned by the engine (through a scene or the template store); game code
// holds them through Refs.
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

namespace engine {

class Scene;

class SceneObject final : public Object {
 public:
  SceneObject(Engine& engine, Scene& scene, std::string name);
  SceneObject(const SceneObject&) = delete;
  ~SceneObject() override;

  Engine& engine() const noexcept { return *engine_; }
  Scene& scene() const noexcept { return *scene_; }

  const std::string& name() const noexcept { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const noexcept { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  bool compareTag(const std::string& tag) const noexcept { return tag_ == tag; }
  int layer() const noexcept { return layer_; }
  void setLayer(int layer) noexcept { layer_ = layer; }

  bool activeSelf() const noexcept { return activeSelf_; }
  // Unlike activeSelf, this starts out false and is written outside this class, so a new object
  // with activeSelf true may still be inactive here.
  bool activeInHierarchy() const noexcept { return activeInHierarchy_; }
  // Activating or deactivating fires onEnable/onDisable through the subtree; deactivation also
  // stops the timed routines of the subtree's behaviours.
  void setActive(bool active);

  Transform& transform() noexcept { return transform_; }
  const Transform& transform() const noexcept { return transform_; }

  template <class T, class... Args>
  T& addComponent(Args&&... args);
  template <class T>
  T* getComponent() const;
  template <class T>
  std::vector<T*> getComponents() const;
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* getComponentInParent() const;
  // Live components in the order they were added (the transform is not among them).
  std::vector<Component*> components() const;

  // Gives a Ref to this object, the form in which game code should keep it.
  Ref<SceneObject> ref() { return Ref<SceneObject>(*this); }

 private:
  friend class Engine;
  friend class Scene;
  friend struct detail::Lifecycle;
  friend class detail::CloneContext;

  Component& attach(std::unique_ptr<Component> component, Component::CloneFunction cloner);
  template <class T, class Visit>
  bool visitTree(bool includeInactive, Visit&& visit) const;

  Engine* engine_;
  Scene* scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroying_ = false;
  // Held by value and apart from components_, which is why the lookups treat it separately. It is
  // declared before components_, so the components are destroyed first and the transform outlives
  // them.
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
};

namespace detail {
// The cast is unchecked, so original must really be a T. addComponent keeps this true by pairing
// the function with the very type it creates.
template <class T>
std::unique_ptr<Component> copyComponent(const Component& original) {
  return std::make_unique<T>(static_cast<const T&>(original));
}
}  // namespace detail

template <class T, class... Args>
T& SceneObject::addComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T> && !std::is_same_v<T, Transform>,
                "addComponent takes a component type other than Transform");
  Component::CloneFunction cloner = nullptr;
  // A type that can't be copied keeps a null cloner, so code that clones components has to expect
  // one.
  if constexpr (std::is_copy_constructible_v<T>) cloner = &detail::copyComponent<T>;
  return static_cast<T&>(attach(std::make_unique<T>(std::forward<Args>(args)...), cloner));
}

template <class T>
T* SceneObject::getComponent() const {
  // True for Transform and for its bases, so getComponent<Component>() returns the transform and
  // never looks at the list.
  if constexpr (std::is_base_of_v<T, Transform>) {
    return const_cast<Transform*>(&transform_);
  } else {
    for (const auto& c : components_) {
      if (c->isDestroyed()) continue;
      if (auto* match = dynamic_cast<T*>(c.get())) return match;
    }
    return nullptr;
  }
}

template <class T>
std::vector<T*> SceneObject::getComponents() const {
  std::vector<T*> found;
  // For Transform and its bases the transform comes first, followed by the matching components in
  // the order they were added.
  if constexpr (std::is_base_of_v<T, Transform>) found.push_back(const_cast<Transform*>(&transform_));
  for (const auto& c : components_) {
    if (c->isDestroyed()) continue;
    if (auto* match = dynamic_cast<T*>(c.get())) found.push_back(match);
  }
  return found;
}

// Depth first, this object first; stops when visit returns true. Inactive subtrees are skipped
// unless includeInactive.
template <class T, class Visit>
bool SceneObject::visitTree(bool includeInactive, Visit&& visit) const {
  // Returning here cuts off the whole branch, since the children are reached only through this
  // object. False also means "not found, go on" to the caller's loop.
  if (isDestroyed() || (!includeInactive && !activeInHierarchy_)) return false;
  if (visit(*this)) return true;
  for (const Transform* child : transform_.children()) {
    if (child->sceneObject().visitTree<T>(includeInactive, visit)) return true;
  }
  return false;
}

template <class T>
T* SceneObject::getComponentInChildren(bool includeInactive) const {
  T* found = nullptr;
  // Returning true on the first match ends the walk, so a match on this object wins over one in a
  // child.
  visitTree<T>(includeInactive, [&](const SceneObject& object) {
    found = object.getComponent<T>();
    return found != nullptr;
  });
  return found;
}

template <class T>
std::vector<T*> SceneObject::getComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  // Returning false each time keeps the walk going through the whole subtree.
  visitTree<T>(includeInactive, [&](const SceneObject& object) {
    for (T* c : object.getComponents<T>()) found.push_back(c);
    return false;
  });
  return found;
}

template <class T>
T* SceneObject::getComponentInParent() const {
  // The search begins with this object, not its parent, and inactive objects are searched too.
  for (const Transform* t = &transform_; t != nullptr; t = t->parent()) {
    if (T* found = t->sceneObject().getComponent<T>()) return found;
  }
  return nullptr;
}

// Defined here because the body needs the complete SceneObject type.
template <class T>
T* Component::getComponent() const {
  return sceneObject_->getComponent<T>();
}

}  // namespace engine
