/*
 * Sends the log-in form from a coroutine: the click copies both fields, and the routine checks the
 * address, awaits the answer and logs the outcome.
 */
#include "LoginFramwork/DataLogin.h"

#include <optional>

#include "LoginFramwork/LoginServices.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/web/Url.h"
#include "platform/engine/web/WebRequests.h"

namespace Orvane::Script::LoginFramwork {

namespace {

constexpr const char* succeeded = "User Login Success.";
constexpr const char* failed = "User Login Failed.";

std::string textOf(const engine::Ref<engine::ui::InputField>& field) { return field ? field->text() : std::string(); }

}  // namespace

void DataLogin::awake() {
  // An address already set on the behaviour wins over the configured one.
  if (UserURL1.empty()) UserURL1 = loginSettings().formLoginUrl;
}

void DataLogin::Button_Click1() { startRoutine(PostLogin(textOf(inputUsername1), textOf(inputPassword1))); }

// The strings are taken by value because the routine outlives the click that started it.
engine::Routine DataLogin::PostLogin(std::string username, std::string password) {
  const std::optional<engine::web::Url> url = engine::web::parseUrl(UserURL1);
  engine::web::WebRequests* web = webRequests();
  if (!url || url->scheme != "https") {
    engine().log().warning("DataLogin: the log-in address is not an HTTPS address; the form was not sent");
  } else if (web == nullptr) {
    engine().log().warning("DataLogin: no web requests to send the form with");
  } else {
    engine::web::FormFields fields;
    fields.emplace_back("username", std::move(username));
    fields.emplace_back("password", std::move(password));
    const engine::web::WebResponse answer = co_await web->postForm(UserURL1, std::move(fields));
    // An empty body fails the prefix test, while "0" and "01" both pass.
    if (answer.ok() && answer.body.starts_with('0')) {
      engine().log().info(succeeded);
      co_return;
    }
  }
  // Every path but success ends here, so a refused address logs its warning and then this line.
  engine().log().info(failed);
}

}  // namespace Orvane::Script::LoginFramwork
