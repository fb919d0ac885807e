#pragma once
// The room events of a race: no content, to every player of the room (the sender included),
// reliable, not kept for later joiners.
#include <cstdint>

namespace multiplayer::RoomEvent {

inline constexpr std::uint8_t RaceStart = 0;  // the master starts the race from the room screen
inline constexpr std::uint8_t Finish = 1;     // a player's car finished; starts the end-of-race countdown

}  // namespace multiplayer::RoomEvent
