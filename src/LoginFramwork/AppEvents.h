/*
 * Events with no data of their own: each constructor must pass its own class to eventName, since
 * naming another would make the two indistinguishable to the bus.
 */
#pragma once
// The events of the sign-in screens.
#include "LoginFramwork/BaseEvent.h"

namespace Orvane::Script::LoginFramwork::Login {

struct AppEvents {
  class LogOutEvent final : public BaseEvent {
   public:
    LogOutEvent() : BaseEvent(eventName<LogOutEvent>()) {}
  };

  class OpenRegisterWindowEvent final : public BaseEvent {
   public:
    OpenRegisterWindowEvent() : BaseEvent(eventName<OpenRegisterWindowEvent>()) {}
  };

  class RegisterBackEvent final : public BaseEvent {
   public:
    RegisterBackEvent() : BaseEvent(eventName<RegisterBackEvent>()) {}
  };
};

}  // namespace Orvane::Script::LoginFramwork::Login
