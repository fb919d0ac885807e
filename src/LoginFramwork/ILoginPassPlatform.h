#pragma once
#include <string>

namespace Orvane::Script::LoginFramwork {

// A login platform that signs in with an e-mail address and a password.
class ILoginPassPlatform {
 public:
  virtual ~ILoginPassPlatform() = default;
  virtual void SetLoginPass(const std::string& login, const std::string& pass) = 0;
};

}  // namespace Orvane::Script::LoginFramwork
