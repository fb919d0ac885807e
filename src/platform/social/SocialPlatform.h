#pragma once
// The game's social platform: the sign-in service the game made current (a Google sign-in once it
// is activated). None until one is activated.
#include <functional>
#include <string>

namespace social {

class SocialPlatform {
 public:
  virtual ~SocialPlatform() = default;
  virtual std::string platformName() const = 0;
  // Signs the local user in; done(success, message) is called exactly once.
  virtual void authenticate(std::function<void(bool success, const std::string& message)> done) = 0;
};

SocialPlatform* activeSocialPlatform() noexcept;
// Not owned; clear it before the platform dies.
void setActiveSocialPlatform(SocialPlatform* platform) noexcept;

}  // namespace social
