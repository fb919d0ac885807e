#include "platform/engine/Component.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Lifecycle.h"

namespace engine {

Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

Component::~Component() = default;

Transform& Component::transform() const noexcept { return gameObject_->transform(); }

Engine& Component::engine() const noexcept { return gameObject_->engine(); }

const std::string& Component::name() const noexcept { return gameObject_->name(); }

bool Component::compareTag(const std::string& tag) const noexcept { return gameObject_->compareTag(tag); }

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (gameObject_ != nullptr) detail::Lifecycle::sync(*this);
}

std::unique_ptr<Component> Component::clone() const {
  return cloneFunction_ != nullptr ? cloneFunction_(*this) : nullptr;
}

}  // namespace engine
