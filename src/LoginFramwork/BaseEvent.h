#pragma once
// The base of every event on the message bus: plain data with the short name of its concrete
// class, which is all the bus compares.
#include <string>

#include "foundation/TypeName.h"

namespace Orvane::Script::LoginFramwork {

class BaseEvent {
 public:
  virtual ~BaseEvent() = default;

  // The short class name of the concrete event, e.g. "LoginSignInDoneEvent".
  std::string name;

 protected:
  explicit BaseEvent(std::string shortName) : name(std::move(shortName)) {}
  BaseEvent(const BaseEvent&) = default;
  BaseEvent& operator=(const BaseEvent&) = default;
};

// The name a concrete event class gives its base.
template <class Event>
std::string eventName() {
  return foundation::shortTypeName<Event>();
}

}  // namespace Orvane::Script::LoginFramwork
