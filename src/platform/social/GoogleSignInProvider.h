#pragma once
// Where a Google sign-in really happens: the device's account service. A desktop build has none
// unless the program is given one; then the sign-in reports that it is not available.
#include <functional>

#include "platform/social/GoogleSignInConfiguration.h"

namespace social {

class GoogleSignInProvider {
 public:
  virtual ~GoogleSignInProvider() = default;
  // Signs the local user in; calls done exactly once, on the frame loop (at once or later).
  virtual void signIn(const GoogleSignInConfiguration& configuration, std::function<void(const SignInResult&)> done) = 0;
};

}  // namespace social
