#pragma once
// The protected credential storage: small named secrets (a remembered password) that survive
// restarts like the preference store but are never kept in the clear, and never in it.
#include <optional>
#include <string>

namespace social {

class CredentialStore {
 public:
  virtual ~CredentialStore() = default;
  // The secret stored under the name; none when nothing is stored or the store cannot be read.
  virtual std::optional<std::string> read(const std::string& name) = 0;
  // Stores (or replaces) the secret and makes it durable before it returns; false when it could
  // not be stored (the reason goes to the log).
  virtual bool write(const std::string& name, const std::string& secret) = 0;
  // Forgets the secret; false when it could not be removed from storage.
  virtual bool erase(const std::string& name) = 0;
};

}  // namespace social
