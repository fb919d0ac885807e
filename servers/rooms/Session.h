#pragma once
// One client connection as the server knows it. Everything a client claims about itself is checked against this.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/rooms/protocol/SessionCipher.h"

#include "servers/rooms/TokenBucket.h"

namespace rooms::server {

class Room;

struct Session {
  std::uint32_t id = 0;     // for log lines
  void* link = nullptr;     // the transport's handle for this connection
  std::string address;
  bool welcomed = false;    // identity, version and room ticket accepted
  std::string accountId;    // the ticket's account: what a kept slot is given back to
  std::optional<SessionCipher> cipher;  // from the welcome on, every packet both ways is sealed
  bool keyConfirmed = false;  // a sealed packet from the client opened: it holds the ticket's session key
  bool closing = false;     // goodbye sent; further input is ignored
  std::string nickname;
  bool inLobby = false;
  Room* room = nullptr;
  int actor = 0;            // in `room`
  int roundTripMs = 0;
  std::int64_t connectedAtMs = 0;
  TokenBucket reliableBudget;
  TokenBucket streamBudget;
  TokenBucket roomBudget;   // rooms created
  TokenBucket overBudgetAllowance;  // reliable messages dropped over the budget before the connection is closed
  bool warnedMalformed = false;
  bool warnedRate = false;
};

}  // namespace rooms::server
