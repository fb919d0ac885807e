/*
 * Makes one log-in request with the configured custom identifier and reports its result to the
 * log. start() hands the request over with two handlers, one for success and one for failure, and
 * neither passes the result on.
 */
#include "LoginFramwork/AccountsLogin.h"

#include "LoginFramwork/LoginServices.h"
#include "LoginFramwork/WhileAlive.h"
#include "foundation/AccountsClientSlot.h"
#include "platform/backend/BackendClient.h"
#include "platform/engine/Engine.h"

namespace Orvane::Script::LoginFramwork {

void AccountsLogin::start() {
  racing::backend::BackendClient* client = foundation::accountsClient();
  // Without a client there is nothing to send with, so the behaviour warns and stays idle.
  if (client == nullptr) {
    engine().log().warning("AccountsLogin: no accounts client to log in with");
    return;
  }
  // A title id already on the client wins; the configured one only fills an empty one, and it has
  // to be in place before the log-in is requested.
  if (client->titleId().empty()) client->setTitleId(loginSettings().titleId);
  client->loginWithCustomId(loginSettings().customId, true, whileAlive(*this, &AccountsLogin::OnLoginSuccess),
                            whileAlive(*this, &AccountsLogin::OnLoginFailure));
}

void AccountsLogin::OnLoginSuccess(const racing::backend::LoginResult&) {
  engine().log().info("Congratulations, you made your first successful API call!");
}

void AccountsLogin::OnLoginFailure(const racing::backend::BackendError& error) {
  engine().log().warning("Something went wrong with your first API call.  :(");
  engine().log().error("Here's some debug information:");
  engine().log().error(racing::backend::errorReport(error));
}

}  // namespace Orvane::Script::LoginFramwork
