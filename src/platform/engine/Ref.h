#pragma once
// Weak handles to scene objects and components. A Ref never keeps its target alive; once the target
// is destroyed get() returns nullptr everywhere at once. Game code keeps Refs across frames, never
// raw pointers.
#include <cstddef>
#include <memory>
#include <type_traits>

#include "platform/engine/Object.h"

namespace engine {

class RefBase;

namespace detail {
class CloneContext;
// Set while a tree of objects is being cloned, so that handles copied into the clone can be
// pointed at the copies of their targets afterwards.
extern thread_local CloneContext* activeClone;
void noteCopiedRef(RefBase* ref);
void forgetCopiedRef(RefBase* ref) noexcept;
}  // namespace detail

class RefBase {
 public:
  RefBase() = default;
  explicit RefBase(std::shared_ptr<detail::Life> life) noexcept : life_(std::move(life)) {}
  RefBase(const RefBase& other) : life_(other.life_) { noteIfCloning(); }
  RefBase(RefBase&& other) noexcept : life_(std::move(other.life_)) { noteIfCloning(); }
  RefBase& operator=(const RefBase& other) {
    life_ = other.life_;
    noteIfCloning();
    return *this;
  }
  RefBase& operator=(RefBase&& other) noexcept {
    life_ = std::move(other.life_);
    noteIfCloning();
    return *this;
  }
  ~RefBase() {
    if (detail::activeClone != nullptr) detail::forgetCopiedRef(this);
  }

  Object* object() const noexcept { return life_ ? life_->object : nullptr; }
  void reset() noexcept { life_.reset(); }

 private:
  friend class detail::CloneContext;
  void noteIfCloning() {
    if (detail::activeClone != nullptr && life_) detail::noteCopiedRef(this);
  }
  std::shared_ptr<detail::Life> life_;
};

template <class T>
class Ref : public RefBase {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: a null handle reads naturally as nullptr
  Ref(T* target) : RefBase(target ? static_cast<const Object*>(target)->life() : nullptr) {}  // NOLINT
  Ref(T& target) : RefBase(static_cast<const Object&>(target).life()) {}                      // NOLINT
  template <class U>
    requires(std::is_base_of_v<T, U> && !std::is_same_v<T, U>)
  Ref(const Ref<U>& other) : RefBase(other) {}  // NOLINT: derived-to-base like pointers

  T* get() const noexcept { return static_cast<T*>(object()); }
  T* operator->() const noexcept { return get(); }
  T& operator*() const noexcept { return *get(); }
  explicit operator bool() const noexcept { return object() != nullptr; }

  // A handle to a base type can be narrowed when the target really is a U.
  template <class U>
  Ref<U> as() const {
    return Ref<U>(dynamic_cast<U*>(get()));
  }

  friend bool operator==(const Ref& a, const Ref& b) noexcept { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) noexcept { return a.get() == b; }
  friend bool operator==(const Ref& a, std::nullptr_t) noexcept { return a.get() == nullptr; }
};

}  // namespace engine
