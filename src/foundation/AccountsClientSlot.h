#pragma once
// Where the foundation's behaviours reach the accounts client. The program hands in its client at
// start-up; with none set, the calls that need it are skipped with a warning.
namespace foundation {

// The part of the accounts client these behaviours call.
class AccountsClient {
 public:
  virtual ~AccountsClient() = default;
  // Drops the signed-in state at once.
  virtual void forgetAllCredentials() = 0;
};

AccountsClient* accountsClient() noexcept;
// Not owned; clear it before the client dies.
void setAccountsClient(AccountsClient* client) noexcept;

}  // namespace foundation
