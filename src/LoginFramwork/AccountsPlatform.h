#pragma once
// The backend platform on the game's accounts service. It signs in through the message bus: a
// LoginViaLoginPassEvent sends the e-mail log-in, and its success queues a LoginSignInDoneEvent.
// It cannot hand out a user or sign out (both fail with "not implemented").
#include <memory>
#include <string>

#include "LoginFramwork/BaseEvent.h"
#include "LoginFramwork/IBackendPlatform.h"

namespace Orvane::Script::LoginFramwork {

class AccountsPlatform final : public IBackendPlatform, public std::enable_shared_from_this<AccountsPlatform> {
 public:
  // Registers the two bus handlers; again adds nothing. Needs the platform held by a shared pointer.
  void Init() override;
  void RegisterUser(const std::string& mail, const std::string& pass, const std::string& name) override;
  // Throw NotImplemented.
  LoginUser GetUser() override;
  void SignOut() override;

  // E-mail log-in with the event's login and pass; a failure is silent.
  void LoginViaLoginPassHandler(const BaseEvent& message);
  // Facebook log-in with the event's access token, creating the account when it does not exist.
  void FacebookAuthHandler(const BaseEvent& message);
};

}  // namespace Orvane::Script::LoginFramwork
