/*
 * Turns a stored e-mail address and password into a queued log-in event; call SetLoginPass before
 * SignIn, or the event carries the previous or empty texts.
 */
#include "LoginFramwork/LoginPassPlatform.h"

#include <memory>

#include "LoginFramwork/LoginEvents.h"
#include "LoginFramwork/MessagingSystem.h"

namespace Orvane::Script::LoginFramwork {

void LoginPassPlatform::SetLoginPass(const std::string& login_, const std::string& pass_) {
  login = login_;
  pass = pass_;
}

void LoginPassPlatform::SignIn() {
  MessagingSystem::Instance()->DispatchEvent(std::make_unique<LoginEvents::LoginViaLoginPassEvent>(login, pass));
}

}  // namespace Orvane::Script::LoginFramwork
