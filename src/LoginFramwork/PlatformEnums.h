#pragma once
// The kinds of login and backend platforms the registry knows. A kind printed in a message is
// printed as its name.
#include <cstdint>
#include <string_view>

namespace Orvane::Script::LoginFramwork {

struct PlatformEnums {
  // The identity provider.
  enum class Login : std::int32_t { Mail = 0, Facebook = 1, GoogleSignin = 2 };
  // The backend service: Accounts is the game's own accounts service; the other two kinds are
  // declared for hosted backends the game does not use.
  enum class Backend : std::int32_t { Documents = 0, Accounts = 1, Services = 2 };
};

std::string_view kindName(PlatformEnums::Login kind) noexcept;
std::string_view kindName(PlatformEnums::Backend kind) noexcept;

}  // namespace Orvane::Script::LoginFramwork
