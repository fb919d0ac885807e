/*
 * Forwards a component's common queries to its owning object, and handles enabling and copying.
 * The forwarding calls need an attached component.
 */
#include "platform/engine/Component.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Lifecycle.h"

namespace engine {

Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

Component::~Component() = default;

Transform& Component::transform() const noexcept { return sceneObject_->transform(); }

Engine& Component::engine() const noexcept { return sceneObject_->engine(); }

const std::string& Component::name() const noexcept { return sceneObject_->name(); }

bool Component::compareTag(const std::string& tag) const noexcept { return sceneObject_->compareTag(tag); }

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // An unattached component just stores the flag, as it has no object to sync with yet.
  if (sceneObject_ != nullptr) detail::Lifecycle::sync(*this);
}

// Null means no copy function was recorded; cloneTree then logs an error and leaves the component
// out.
std::unique_ptr<Component> Component::clone() const {
  return cloneFunction_ != nullptr ? cloneFunction_(*this) : nullptr;
}

}  // namespace engine
