#pragma once
// The game's social platform (the sign-in service the game made current: a Google sign-in once it
// is activated) and the protected credential store the program hands in. Both may be missing.
#include <functional>
#include <string>

namespace social {

class CredentialStore;

class SocialPlatform {
 public:
  virtual ~SocialPlatform() = default;
  virtual std::string platformName() const = 0;
  // Signs the local user in; done(success, message) is called exactly once.
  virtual void authenticate(std::function<void(bool success, const std::string& message)> done) = 0;
};

// Not owned; whoever sets one clears it before it dies.
struct SocialServices {
  SocialPlatform* platform = nullptr;
  CredentialStore* credentials = nullptr;
};

SocialServices& socialServices() noexcept;

}  // namespace social
