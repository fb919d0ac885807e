#pragma once
// The failures the registry and its platforms raise to their callers. Inside a bus handler such a
// failure ends the bus's drain for the frame (see MessagingSystem).
#include <stdexcept>
#include <string>

namespace Orvane::Script::LoginFramwork {

// An operation the platform does not offer.
class NotImplemented final : public std::logic_error {
 public:
  NotImplemented() : std::logic_error("not implemented") {}
};

// A call that needs a platform the registry does not hold.
class PlatformMissing final : public std::runtime_error {
 public:
  explicit PlatformMissing(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace Orvane::Script::LoginFramwork
