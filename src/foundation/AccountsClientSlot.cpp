/*
 * Holds the client as a plain pointer shared by the whole program, null until the setter is
 * called.
 */
#include "foundation/AccountsClientSlot.h"

namespace foundation {

namespace {
racing::backend::BackendClient* current = nullptr;
}

racing::backend::BackendClient* accountsClient() noexcept { return current; }

void setAccountsClient(racing::backend::BackendClient* client) noexcept { current = client; }

}  // namespace foundation
