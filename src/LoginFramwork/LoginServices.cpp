/*
 * Keeps the settings and the web requests pointer in file-wide variables without a lock; until
 * they are set, readers get empty texts and null.
 */
#include "LoginFramwork/LoginServices.h"

namespace Orvane::Script::LoginFramwork {

namespace {
LoginSettings settings_;
engine::web::WebRequests* requests_ = nullptr;
}  // namespace

const LoginSettings& loginSettings() noexcept { return settings_; }

void setLoginSettings(LoginSettings settings) { settings_ = std::move(settings); }

engine::web::WebRequests* webRequests() noexcept { return requests_; }

void setWebRequests(engine::web::WebRequests* requests) noexcept { requests_ = requests; }

}  // namespace Orvane::Script::LoginFramwork
