#pragma once

namespace Orvane::Script::LoginFramwork {

// An identity provider the registry can start a sign-in with.
class ILoginPlatform {
 public:
  virtual ~ILoginPlatform() = default;
  virtual void Init() = 0;
  virtual void SignIn() = 0;
  virtual void SignOut() = 0;
};

}  // namespace Orvane::Script::LoginFramwork
