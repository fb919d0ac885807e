#pragma once
// A handler of bus events: a method of a target object that takes one BaseEvent. Two handlers are
// equal when they name the same target and the same method, which is what the bus's duplicate and
// removal checks compare. The handler converts the event to the class it registered for.
//
//   bus.AddEventListener<LoginEvents::LoginLogEvent>(
//       MessageHandlerDelegate::bind<&LoginApplication::LoginLogHandler>(*this));
//
// A handler follows its target's life when it can: bound to a scene behaviour, or to an object
// held by a shared pointer, it is gone once the target is, and the bus no longer calls it.
#include <memory>
#include <type_traits>

#include "LoginFramwork/BaseEvent.h"
#include "platform/engine/Ref.h"

namespace Orvane::Script::LoginFramwork {

namespace detail {
template <class T>
inline constexpr bool isSharedPointer = false;
template <class T>
inline constexpr bool isSharedPointer<std::shared_ptr<T>> = true;
}  // namespace detail

class MessageHandlerDelegate {
 public:
  template <auto Method, class Target>
    requires(!detail::isSharedPointer<std::remove_const_t<Target>>)
  static MessageHandlerDelegate bind(Target& target) {
    MessageHandlerDelegate handler = make<Method>(&target);
    if constexpr (std::is_base_of_v<engine::Object, Target>) {
      handler.behaviour_ = engine::Ref<engine::Object>(&target);
      handler.follows_ = Follows::SceneObject;
    }
    return handler;
  }
  template <auto Method, class Target>
  static MessageHandlerDelegate bind(const std::shared_ptr<Target>& target) {
    MessageHandlerDelegate handler = make<Method>(target.get());
    handler.owner_ = target;
    handler.follows_ = Follows::SharedOwner;
    return handler;
  }

  void operator()(const BaseEvent& message) const { thunk_(target_, message); }
  // False once the target it follows is gone.
  bool alive() const noexcept {
    switch (follows_) {
      case Follows::SceneObject: return behaviour_.object() != nullptr;
      case Follows::SharedOwner: return !owner_.expired();
      case Follows::Nothing: break;
    }
    return true;
  }

  friend bool operator==(const MessageHandlerDelegate& a, const MessageHandlerDelegate& b) noexcept {
    return a.target_ == b.target_ && a.thunk_ == b.thunk_;
  }

 private:
  using Thunk = void (*)(void* target, const BaseEvent& message);
  enum class Follows { Nothing, SceneObject, SharedOwner };

  template <auto Method, class Target>
  static void call(void* target, const BaseEvent& message) {
    (static_cast<Target*>(target)->*Method)(message);
  }
  template <auto Method, class Target>
  static MessageHandlerDelegate make(Target* target) {
    MessageHandlerDelegate handler;
    handler.target_ = target;
    handler.thunk_ = &call<Method, Target>;
    return handler;
  }

  MessageHandlerDelegate() = default;

  void* target_ = nullptr;
  Thunk thunk_ = nullptr;  // one per method, so it names the method
  Follows follows_ = Follows::Nothing;
  engine::RefBase behaviour_;
  std::weak_ptr<const void> owner_;
};

}  // namespace Orvane::Script::LoginFramwork
