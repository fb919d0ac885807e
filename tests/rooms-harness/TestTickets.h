#pragma once
// The room-ticket key pair of the tests: the servers they start hold its public key, their clients sign
// their own tickets with its secret key, each for an account named after the player.
#include <string>

#include "platform/rooms/client/SigningTicketSource.h"
#include "platform/tickets/TicketKeys.h"

namespace rooms::test {

inline const tickets::KeyPair& testTicketKeys() {
  static const tickets::KeyPair keys = tickets::keyPairFromSeed({'r', 'o', 'o', 'm', ' ', 't', 'e', 's', 't'});
  return keys;
}

inline std::string testAccountOf(const std::string& nickname) { return "account-" + nickname; }

// Tickets for the player of `nickname`, signed with the test key.
inline TicketSource testTicketSource(const std::string& nickname, const std::string& appId = "racing") {
  return signingTicketSource(testTicketKeys().secretKey, appId, {testAccountOf(nickname), nickname});
}

}  // namespace rooms::test
