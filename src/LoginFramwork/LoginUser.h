/*
 * Pairs a user's open name and id with a picture address that has a getter but no setter.
 */
#pragma once
// The user record a backend hands out.
#include <string>

namespace Orvane::Script::LoginFramwork {

class LoginUser {
 public:
  // All three are strings, so swapped arguments still compile.
  LoginUser(std::string name, std::string photoUri, std::string userId)
      : DisplayName(std::move(name)), UserId(std::move(userId)), _photoUrl(std::move(photoUri)) {}

  const std::string& PhotoUrl() const noexcept { return _photoUrl; }

  std::string DisplayName;
  std::string UserId;

 private:
  std::string _photoUrl;
};

}  // namespace Orvane::Script::LoginFramwork
