#pragma once
// The registry of login and backend platforms: platforms are registered under their kind (once
// each), and Login(loginType, backendType) starts a sign-in with one login platform against one
// backend. The sign-in itself finishes later, through the message bus.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "LoginFramwork/IBackendPlatform.h"
#include "LoginFramwork/ILoginPlatform.h"
#include "LoginFramwork/LoginUser.h"
#include "LoginFramwork/PlatformEnums.h"
#include "foundation/SingletonAsComponent.h"

namespace Orvane::Script::LoginFramwork {

class ServerAuthManager final : public foundation::SingletonAsComponent<ServerAuthManager> {
 public:
  static ServerAuthManager* Instance() { return static_cast<ServerAuthManager*>(Instance_()); }

  // False (an error line, nothing changes) when the kind is registered already.
  bool AddLoginPlatform(PlatformEnums::Login loginName, std::shared_ptr<ILoginPlatform> loginPlatform);
  bool AddBackendPlatform(PlatformEnums::Backend backendName, std::shared_ptr<IBackendPlatform> backerndPlatform);

  // Initialises the backend, then every login platform in kind order. Throws PlatformMissing when
  // the backend is not registered (and initialises no login platform).
  void Init(PlatformEnums::Backend backendName);
  // Looks up both platforms (an error line and nothing else when either is missing); then the
  // backend becomes current and is initialised, the login platform signs in and becomes current.
  void Login(PlatformEnums::Login loginType, PlatformEnums::Backend backendType);

  std::shared_ptr<IBackendPlatform> GetServer(PlatformEnums::Backend serverType) const;
  std::shared_ptr<ILoginPlatform> GetLogin(PlatformEnums::Login loginType) const;
  // The current backend's user; none without a current backend. The backend may throw.
  std::optional<LoginUser> GetUser();
  // Throws PlatformMissing when the backend kind is not registered.
  void RegisterUser(PlatformEnums::Backend serverType, const std::string& mail, const std::string& pass,
                    const std::string& name);
  // Signs out of the current backend, then the current login platform. Throws PlatformMissing
  // before any successful Login. The current platforms stay as they are.
  void LogOut();

  std::map<PlatformEnums::Login, std::shared_ptr<ILoginPlatform>> loginDictionary;
  std::map<PlatformEnums::Backend, std::shared_ptr<IBackendPlatform>> backendPlatformDictionary;
  std::shared_ptr<IBackendPlatform> currentBackend;
  std::shared_ptr<ILoginPlatform> currentLoginPlatform;
};

}  // namespace Orvane::Script::LoginFramwork
