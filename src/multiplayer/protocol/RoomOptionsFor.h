#pragma once
// How the game creates rooms and asks for a random match.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/rooms/client/RoomTypes.h"

namespace multiplayer {

// A new globally unique identifier in its 36-character hyphenated form (version 4, random), drawn
// from `random` (by default the system's random device).
std::string newRoomName(const std::function<std::uint32_t()>& random = {});

// A room the room list shows: visible, open, the host's nickname and the track listed in the lobby.
rooms::RoomOptions normalRoomOptions(const std::string& hostNickname, const std::string& firstTrackName,
                                     int maxPlayers);
// A random-match room: visible, open, marked and listed by "rr" only.
rooms::RoomOptions randomRoomOptions(int maxPlayers);

// What a random match looks for: a room marked "rr" = true, of any maximum player count.
struct RandomMatchFilter {
  rooms::Properties expected;
  int maxPlayers = 0;
};
RandomMatchFilter randomMatchFilter();

}  // namespace multiplayer
