// `backend`: where the accounts client points and whether a player is signed in.
#include "BackendCommand.h"

#include "AccountsServices.h"
#include "platform/backend/HttpBackendClient.h"
#include "platform/console/CommandRegistry.h"
#include "platform/console/Session.h"

namespace app {

void addBackendCommand(console::CommandRegistry& registry, AccountsServices& accounts) {
  registry.add({"backend", "", "print the accounts server's address and whether a player is signed in", 0, 0,
                [&accounts](console::Session& session, console::Arguments) {
                  session.out() << "backend " << accounts.url()
                                << " signed-in=" << (accounts.client().isSignedIn() ? 1 : 0) << "\n";
                  return console::Outcome::ok();
                }});
}

}  // namespace app
