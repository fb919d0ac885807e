#pragma once
// The e-mail-and-password login platform: it keeps the two texts and signs in by queueing a
// LoginViaLoginPassEvent with them, which the backend platform handles.
#include <string>

#include "LoginFramwork/ILoginPassPlatform.h"
#include "LoginFramwork/ILoginPlatform.h"

namespace Orvane::Script::LoginFramwork {

class LoginPassPlatform final : public ILoginPlatform, public ILoginPassPlatform {
 public:
  void SetLoginPass(const std::string& login_, const std::string& pass_) override;
  void SignIn() override;
  void Init() override {}
  void SignOut() override {}

  std::string login;  // the e-mail address
  std::string pass;
};

}  // namespace Orvane::Script::LoginFramwork
