/*
 * Keeps one process-wide pointer, null until set, which the setter replaces without deleting
 * anything.
 */
#include "platform/social/CredentialStoreSlot.h"

namespace social {

namespace {
CredentialStore* current = nullptr;
}

CredentialStore* credentialStore() noexcept { return current; }

void setCredentialStore(CredentialStore* store) noexcept { current = store; }

}  // namespace social
