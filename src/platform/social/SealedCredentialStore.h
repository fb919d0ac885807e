#pragma once
// The credential store of a desktop build: the secrets, as one JSON object, sealed with libsodium's
// secretbox (XSalsa20-Poly1305, a fresh random nonce at every write) in a file of the game's data
// folder. The key is 32 random bytes in a file of its own, readable by the user only (0600), made
// at the first write; no key is built into the program. A key file others could read is not
// trusted: it is replaced and the secrets sealed with it are dropped. A sealed file that does not
// open with the key (damaged, or sealed with another key) reads as empty. Every problem is told
// once in the log, without the secrets.
#include <array>
#include <filesystem>
#include <map>
#include <string>

#include "platform/social/CredentialStore.h"

namespace engine {
class Log;
}

namespace social {

class SealedCredentialStore final : public CredentialStore {
 public:
  static constexpr const char* keyFileName = "credentials.key";
  static constexpr const char* sealedFileName = "credentials.sealed";

  // The files live in folder (made, private to the user, when missing).
  SealedCredentialStore(engine::Log& log, std::filesystem::path folder);
  ~SealedCredentialStore() override;
  SealedCredentialStore(const SealedCredentialStore&) = delete;
  SealedCredentialStore& operator=(const SealedCredentialStore&) = delete;

  std::optional<std::string> read(const std::string& name) override;
  bool write(const std::string& name, const std::string& secret) override;
  bool erase(const std::string& name) override;

  std::filesystem::path keyFile() const { return folder_ / keyFileName; }
  std::filesystem::path sealedFile() const { return folder_ / sealedFileName; }

 private:
  using Secrets = std::map<std::string, std::string>;
  // Reads the key and the sealed secrets once, at the first use.
  void load();
  void loadKey();
  void loadSecrets();
  bool ensureKey();
  bool persist(const Secrets& secrets);

  engine::Log& log_;
  std::filesystem::path folder_;
  bool loaded_ = false;
  bool haveKey_ = false;
  bool replaceKey_ = false;  // the key file on disk is not to be trusted
  std::array<unsigned char, 32> key_{};
  Secrets secrets_;
};

}  // namespace social
