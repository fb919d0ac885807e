#pragma once
// Where the game's room client gets its room tickets: the accounts server issues them for the signed-in
// player (the accounts client's getRoomTicket answers a ticket source's call one for one). Signed out, there
// is none, and the connection ends with the reason. The local room server trusts the accounts server's key
// pair kept in the data folder.
#include <filesystem>

#include "platform/rooms/client/RoomTypes.h"

namespace engine {
class Log;
}

namespace app {

rooms::TicketSource accountsTicketSource();

// Makes the local servers' room-ticket pair in the data folder on the first start, before either server
// starts, so that the accounts server (which signs with it) and the room server (which reads its public
// half) find the same pair. False, with the reason logged, when it cannot be read or made.
bool ensureLocalTicketPair(const std::filesystem::path& dataDir, engine::Log& log);

}  // namespace app
