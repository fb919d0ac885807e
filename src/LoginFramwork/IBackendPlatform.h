#pragma once
#include <string>

#include "LoginFramwork/LoginUser.h"

namespace Orvane::Script::LoginFramwork {

// A backend service the registry can sign in against.
class IBackendPlatform {
 public:
  virtual ~IBackendPlatform() = default;
  virtual LoginUser GetUser() = 0;
  virtual void Init() = 0;
  virtual void RegisterUser(const std::string& mail, const std::string& pass, const std::string& name) = 0;
  virtual void SignOut() = 0;
};

}  // namespace Orvane::Script::LoginFramwork
