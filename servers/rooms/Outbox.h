#pragma once
// How the server's logic sends: the transport behind it encodes once and hands one packet to every receiver.
#include <span>
#include <string>

#include "platform/rooms/protocol/Messages.h"

namespace rooms::server {

struct Session;

class Outbox {
 public:
  virtual ~Outbox() = default;
  virtual void send(Session& to, const ServerMessage& message) = 0;  // reliable, ordered
  // To every session of `to` except `except` (may be null); reliable, or on the unreliable sequenced channel.
  virtual void sendToAll(std::span<Session* const> to, const Session* except, const ServerMessage& message,
                         bool reliable) = 0;
  // Says goodbye with a cause, then closes the connection once the goodbye is delivered.
  virtual void close(Session& session, int cause, const std::string& message) = 0;
};

}  // namespace rooms::server
