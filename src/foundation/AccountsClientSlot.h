#pragma once
// Where the foundation's behaviours reach the accounts client. The program hands in its client at
// start-up; with none set, the calls that need it are skipped with a warning.
namespace racing::backend {
class BackendClient;
}

namespace foundation {

racing::backend::BackendClient* accountsClient() noexcept;
// Not owned; clear it before the client dies.
void setAccountsClient(racing::backend::BackendClient* client) noexcept;

}  // namespace foundation
