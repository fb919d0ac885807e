#pragma once
// Where the game's room client gets its room tickets. The accounts server is the one to issue them for the
// signed-in player (the accounts client's getRoomTicket(region, sessionKey, onSuccess, onFailure) answers a
// ticket source's call one for one); until the game's accounts client offers that call, the game signs its
// own with the key pair kept in its data folder, the pair that the local room server is started to trust. A
// server that does not hold that pair's public key refuses these tickets ("bad ticket signature").
#include <string>

#include "platform/rooms/client/RoomTypes.h"
#include "platform/tickets/TicketKeys.h"

namespace app {

// Tickets for one account made up for this run ("local-" and 16 hex digits), so a slot kept in a room
// is given back to this game only.
rooms::TicketSource gameTicketSource(const tickets::KeyPair& dataFolderPair, const std::string& appId);

}  // namespace app
