#pragma once
// One client connection as the server knows it. Everything a client claims about itself is checked against this.
#include <cstdint>
#include <string>

#include "servers/rooms/TokenBucket.h"

namespace rooms::server {

class Room;

struct Session {
  std::uint32_t id = 0;     // for log lines
  void* link = nullptr;     // the transport's handle for this connection
  std::string address;
  bool welcomed = false;    // identity and version accepted
  bool closing = false;     // goodbye sent; further input is ignored
  std::string nickname;
  bool inLobby = false;
  Room* room = nullptr;
  int actor = 0;            // in `room`
  int roundTripMs = 0;
  std::int64_t connectedAtMs = 0;
  TokenBucket reliableBudget;
  TokenBucket streamBudget;
  bool warnedMalformed = false;
  bool warnedRate = false;
};

}  // namespace rooms::server
