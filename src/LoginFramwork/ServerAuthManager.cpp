/*
 * Keeps login and backend platforms in two maps by kind and remembers the pair used for the
 * current sign-in. Platforms have to be added before Init, Login or RegisterUser can find them.
 * Login picks the current pair, which GetUser and LogOut then work on, while RegisterUser looks
 * its backend up by kind and leaves the pair alone.
 */
#include "LoginFramwork/ServerAuthManager.h"

#include "LoginFramwork/PlatformErrors.h"
#include "platform/engine/Engine.h"

namespace Orvane::Script::LoginFramwork {

bool ServerAuthManager::AddLoginPlatform(PlatformEnums::Login loginName, std::shared_ptr<ILoginPlatform> loginPlatform) {
  // try_emplace leaves an existing entry untouched, so the first platform registered for a kind
  // stays.
  if (!loginDictionary.try_emplace(loginName, std::move(loginPlatform)).second) {
    engine().log().error("ServerAuthManager: a login platform is registered already for " +
                         std::string(kindName(loginName)));
    return false;
  }
  return true;
}

bool ServerAuthManager::AddBackendPlatform(PlatformEnums::Backend backendName,
                                           std::shared_ptr<IBackendPlatform> backerndPlatform) {
  if (!backendPlatformDictionary.try_emplace(backendName, std::move(backerndPlatform)).second) {
    engine().log().error("ServerAuthManager: a backend platform is registered already for " +
                         std::string(kindName(backendName)));
    return false;
  }
  return true;
}

void ServerAuthManager::Init(PlatformEnums::Backend backendName) {
  const std::shared_ptr<IBackendPlatform> backend = GetServer(backendName);
  if (!backend) throw PlatformMissing("no backend platform is registered for " + std::string(kindName(backendName)));
  backend->Init();
  // Init takes no login kind, so all registered login platforms are initialised here, after the
  // backend. An exception from one ends the loop.
  for (const auto& [kind, login] : loginDictionary) login->Init();
}

void ServerAuthManager::Login(PlatformEnums::Login loginType, PlatformEnums::Backend backendType) {
  const std::shared_ptr<IBackendPlatform> backend = GetServer(backendType);
  if (!backend) {
    engine().log().error("Can't find backend: " + std::string(kindName(backendType)));
    return;
  }
  const std::shared_ptr<ILoginPlatform> login = GetLogin(loginType);
  if (!login) {
    engine().log().error("Can't find login platform: " + std::string(kindName(loginType)));
    return;
  }
  // Both lookups have succeeded by now, so a missing platform leaves the earlier pair in place.
  // The backend is initialised before SignIn so that its bus handlers exist when the login
  // platform reports. Init may have run already, so a backend must accept repeated calls.
  currentBackend = backend;
  backend->Init();
  login->SignIn();
  currentLoginPlatform = login;
}

// Gives null for an unregistered kind and leaves the reaction to the caller: Login logs an error,
// while Init and RegisterUser throw.
std::shared_ptr<IBackendPlatform> ServerAuthManager::GetServer(PlatformEnums::Backend serverType) const {
  const auto found = backendPlatformDictionary.find(serverType);
  return found == backendPlatformDictionary.end() ? nullptr : found->second;
}

std::shared_ptr<ILoginPlatform> ServerAuthManager::GetLogin(PlatformEnums::Login loginType) const {
  const auto found = loginDictionary.find(loginType);
  return found == loginDictionary.end() ? nullptr : found->second;
}

std::optional<LoginUser> ServerAuthManager::GetUser() {
  if (!currentBackend) return std::nullopt;
  return currentBackend->GetUser();
}

void ServerAuthManager::RegisterUser(PlatformEnums::Backend serverType, const std::string& mail, const std::string& pass,
                                     const std::string& name) {
  const std::shared_ptr<IBackendPlatform> backend = GetServer(serverType);
  if (!backend) throw PlatformMissing("no backend platform is registered for " + std::string(kindName(serverType)));
  backend->RegisterUser(mail, pass, name);
}

void ServerAuthManager::LogOut() {
  // Both halves of the pair are checked before either is signed out, so a missing one throws with
  // nothing done.
  if (!currentBackend || !currentLoginPlatform) throw PlatformMissing("no sign-in to log out of");
  currentBackend->SignOut();
  currentLoginPlatform->SignOut();
}

}  // namespace Orvane::Script::LoginFramwork
