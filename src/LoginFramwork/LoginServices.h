#pragma once
// What the login framework's behaviours take from the program: its settings and the web requests
// (form log-in, player pictures). The accounts client comes through foundation::accountsClient(),
// the credential store and the Google sign-in through the social platform.
#include <string>

namespace engine::web {
class WebRequests;
}

namespace Orvane::Script::LoginFramwork {

struct LoginSettings {
  // The backend's title id; AccountsLogin gives it to the accounts client when the client has none.
  std::string titleId;
  // The custom identifier of the one shared account AccountsLogin logs in to.
  std::string customId;
  // DataLogin's endpoint: an HTTPS address whose path is "/login.php".
  std::string formLoginUrl;
};

const LoginSettings& loginSettings() noexcept;
void setLoginSettings(LoginSettings settings);

// None until the program hands them in; not owned, clear it before they die.
engine::web::WebRequests* webRequests() noexcept;
void setWebRequests(engine::web::WebRequests* requests) noexcept;

}  // namespace Orvane::Script::LoginFramwork
