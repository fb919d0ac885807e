#pragma once
// A callback that calls a behaviour's method only while the behaviour lives: the answer of a
// backend call can arrive after its screen was left.
#include <concepts>
#include <functional>

#include "platform/engine/Ref.h"

namespace Orvane::Script::LoginFramwork {

template <class Owner, class Base, class... Args>
  requires std::derived_from<Owner, Base>
std::function<void(Args...)> whileAlive(Owner& owner, void (Base::*method)(Args...)) {
  return [self = engine::Ref<Owner>(owner), method](Args... args) {
    if (Owner* alive = self.get()) (alive->*method)(args...);
  };
}

}  // namespace Orvane::Script::LoginFramwork
