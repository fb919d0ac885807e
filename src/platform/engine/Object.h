#pragma once
// The base of everything the engine owns and hands out weak handles to: scene objects and their
// components. Each object has a shared life record; destroying the object clears it, so every
// weak handle (Ref) reads as absent at once while the memory itself is freed at the end of a frame.
#include <memory>

namespace engine {

class Object;

namespace detail {
struct Life {
  Object* object = nullptr;
};
}  // namespace detail

class Object {
 public:
  Object();
  // A copy is a new object with its own identity; nothing of the original's life is shared.
  Object(const Object&);
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  bool isDestroyed() const noexcept { return life_->object == nullptr; }
  const std::shared_ptr<detail::Life>& life() const noexcept { return life_; }

 protected:
  void markDestroyed() noexcept { life_->object = nullptr; }

 private:
  std::shared_ptr<detail::Life> life_;
};

}  // namespace engine
