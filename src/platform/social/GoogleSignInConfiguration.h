#pragma once
// What the game asks of a Google sign-in, and what a sign-in reports.
#include <string>
#include <vector>

namespace social {

struct GoogleSignInConfiguration {
  std::vector<std::string> scopes;  // OAuth scopes, e.g. "profile", "email"
  bool requestServerAuthCode = false;
  bool forceRefresh = false;  // of the server authorisation code
  bool requestEmail = false;
  bool requestIdToken = false;
};

struct SignInResult {
  bool success = false;
  std::string message;  // why it failed; empty on success
  std::string serverAuthCode;
  std::string email;
  std::string idToken;
};

}  // namespace social
