/*
 * Gives platform kinds printable names as views of string literals, which stay valid for the whole
 * run.
 */
#include "LoginFramwork/PlatformEnums.h"

namespace Orvane::Script::LoginFramwork {

std::string_view kindName(PlatformEnums::Login kind) noexcept {
  switch (kind) {
    case PlatformEnums::Login::Mail: return "Mail";
    case PlatformEnums::Login::Facebook: return "Facebook";
    case PlatformEnums::Login::GoogleSignin: return "GoogleSignin";
  }
  // Reached by a value outside the enum, such as 7 cast to Login. Without a default label,
  // compilers can warn about an unhandled kind.
  return "unknown login kind";
}

std::string_view kindName(PlatformEnums::Backend kind) noexcept {
  switch (kind) {
    case PlatformEnums::Backend::Documents: return "Documents";
    case PlatformEnums::Backend::Accounts: return "Accounts";
    case PlatformEnums::Backend::Services: return "Services";
  }
  return "unknown backend kind";
}

}  // namespace Orvane::Script::LoginFramwork
