/*
 * Keeps the current room in one file-local pointer, null until set.
 */
#include "race/RoomRace.h"

namespace race {
namespace {
RoomRace* room = nullptr;
}

RoomRace* currentRoom() noexcept { return room; }

void setCurrentRoom(RoomRace* current) noexcept { room = current; }

}  // namespace race
