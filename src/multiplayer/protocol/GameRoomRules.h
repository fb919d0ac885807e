#pragma once
// The rules every room of the game declares, enforced by the room server: only the master starts the
// race, and only a car's owner reports its finish, its score, its laps and its weapon powers. Every room
// the game creates goes through createGameRoom, so no flow makes a room without them.
#include <string>

#include "platform/rooms/client/RoomService.h"

namespace multiplayer {

// `options` with the game's rules added.
rooms::RoomOptions withGameRules(rooms::RoomOptions options);

// Creates `name` with `options` and the game's rules; false when the request could not be sent.
bool createGameRoom(rooms::RoomService& service, const std::string& name, const rooms::RoomOptions& options);

}  // namespace multiplayer
