#pragma once
// Ticket keys on disk: one line of key text per file. The secret key file is created readable by its owner
// only (0600), and a secret key file that anyone else may read is refused.
#include <filesystem>
#include <optional>
#include <string>

#include "platform/tickets/TicketKeys.h"

namespace tickets {

template <class Key>
struct KeyFileResult {
  std::optional<Key> key;
  std::string error;  // set when there is no key
};

KeyFileResult<PublicKey> readPublicKeyFile(const std::filesystem::path& path);
KeyFileResult<SecretKey> readSecretKeyFile(const std::filesystem::path& path);

// Writes both files, replacing what is there. Returns an error text, or empty on success.
std::string writeKeyFiles(const KeyPair& pair, const std::filesystem::path& secretFile,
                          const std::filesystem::path& publicFile);

// The names used inside a data folder.
inline constexpr const char* SecretKeyFileName = "room-ticket.key";
inline constexpr const char* PublicKeyFileName = "room-ticket.pub";

// The pair kept in `folder`: read when both files are there, otherwise generated and written (first start).
KeyFileResult<KeyPair> loadOrCreateKeyPair(const std::filesystem::path& folder);

}  // namespace tickets
