#pragma once

namespace console {
class CommandRegistry;
}

namespace app {

class AccountsServices;

// `backend` prints `backend <url> signed-in=<0|1>`.
void addBackendCommand(console::CommandRegistry& registry, AccountsServices& accounts);

}  // namespace app
