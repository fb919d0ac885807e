#pragma once
// The Google sign-in of the game: configure, initialise, debug log, make it the social platform,
// authenticate the local user, read the server authorisation code. The sign-in itself is done by
// a provider (the device's account service); without one it honestly reports "not available".
#include <functional>
#include <memory>
#include <string>

#include "platform/social/GoogleSignInConfiguration.h"
#include "platform/social/GoogleSignInProvider.h"
#include "platform/social/SocialPlatform.h"

namespace social {

class GoogleSignIn final : public SocialPlatform {
 public:
  static constexpr const char* notAvailable = "Google sign-in is not available: no sign-in provider is configured on this device";
  static constexpr const char* notInitialised = "Google sign-in is not initialised";

  // The sign-in the game's screens use; the program gives it a provider when it has one.
  static GoogleSignIn& shared();

  GoogleSignIn() = default;
  ~GoogleSignIn() override;
  GoogleSignIn(const GoogleSignIn&) = delete;
  GoogleSignIn& operator=(const GoogleSignIn&) = delete;

  // Nullptr: no provider (the sign-in is not available).
  void setProvider(std::shared_ptr<GoogleSignInProvider> provider);

  void configure(GoogleSignInConfiguration configuration);
  // Takes the configuration into use; authenticating before it fails.
  void initialize();
  bool initialized() const noexcept { return initialized_; }
  // Each step and outcome of the sign-in goes to the engine's log while it is on.
  void setDebugLog(bool on) noexcept { debugLog_ = on; }
  // Makes this the game's social platform.
  void activate();

  std::string platformName() const override { return "Google"; }
  void authenticate(std::function<void(bool success, const std::string& message)> done) override;
  // The code the last successful sign-in brought (asked for by the configuration); empty otherwise.
  const std::string& serverAuthCode() const noexcept { return serverAuthCode_; }
  const std::string& email() const noexcept { return email_; }
  const std::string& idToken() const noexcept { return idToken_; }

 private:
  void debug(const std::string& line) const;
  void finish(const SignInResult& result, const std::function<void(bool, const std::string&)>& done);

  std::shared_ptr<GoogleSignInProvider> provider_;
  GoogleSignInConfiguration pending_;
  GoogleSignInConfiguration configuration_;
  bool initialized_ = false;
  bool debugLog_ = false;
  std::string serverAuthCode_;
  std::string email_;
  std::string idToken_;
};

}  // namespace social
