#pragma once
// What the room-server benchmarks share: their ticket key, a test key that anyone can rebuild, for servers
// that serve nobody else; and the settings of such a server.
#include <string>

#include "platform/tickets/TicketKeys.h"

namespace rooms::load {

const tickets::KeyPair& loadTestKeys();

// Settings for a server the benchmarks can load: their test key, and per-address limits that let thousands
// of connections come from one loopback address. False when the file cannot be written.
bool writeServerConfig(const std::string& path, const std::string& region);

}  // namespace rooms::load
