#pragma once
// Where the game's behaviours reach the protected credential store. The program hands in its store
// at start-up; with none set, nothing is remembered.
namespace social {

class CredentialStore;

CredentialStore* credentialStore() noexcept;
// Not owned; clear it before the store dies.
void setCredentialStore(CredentialStore* store) noexcept;

}  // namespace social
