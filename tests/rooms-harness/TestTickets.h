#pragma once
// The room-ticket key pair of the tests: the servers they start hold its public key, their clients sign
// their own tickets with its secret key, each for an account named after the player.
#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/rooms/client/SigningTicketSource.h"
#include "platform/tickets/KeyFiles.h"
#include "platform/tickets/TicketKeys.h"

namespace rooms::test {

inline const tickets::KeyPair& testTicketKeys() {
  static const tickets::KeyPair keys = tickets::keyPairFromSeed({'r', 'o', 'o', 'm', ' ', 't', 'e', 's', 't'});
  return keys;
}

inline std::string testAccountOf(const std::string& nickname) { return "account-" + nickname; }

// Writes the test key pair's files into `folder` (for a racing-rooms program's --ticket-key-file); returns the
// public key file.
inline std::filesystem::path writeTestTicketKeyFiles(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  const std::filesystem::path publicFile = folder / tickets::PublicKeyFileName;
  const std::string error = tickets::writeKeyFiles(testTicketKeys(), folder / tickets::SecretKeyFileName, publicFile);
  if (!error.empty()) throw std::runtime_error("cannot write the test ticket keys: " + error);
  return publicFile;
}

// Tickets for the player of `nickname`, signed with the test key.
inline TicketSource testTicketSource(const std::string& nickname, const std::string& appId = "racing") {
  return signingTicketSource(testTicketKeys().secretKey, appId, {testAccountOf(nickname), nickname});
}

}  // namespace rooms::test
