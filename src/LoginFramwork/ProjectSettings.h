#pragma once
// The backend the sign-in screens sign in against.
#include "LoginFramwork/PlatformEnums.h"

namespace Orvane::Script::LoginFramwork::Login {

struct ProjectSettings {
  // The kind's zero value until the sign-in scene's root sets it.
  inline static PlatformEnums::Backend SERVER_TYPE = PlatformEnums::Backend::Documents;
};

}  // namespace Orvane::Script::LoginFramwork::Login
