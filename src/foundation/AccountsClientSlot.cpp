#include "foundation/AccountsClientSlot.h"

namespace foundation {

namespace {
AccountsClient* current = nullptr;
}

AccountsClient* accountsClient() noexcept { return current; }

void setAccountsClient(AccountsClient* client) noexcept { current = client; }

}  // namespace foundation
