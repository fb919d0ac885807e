/*
 * Holds one program-wide pointer to the current connection, null until set; passing nullptr clears
 * it.
 */
#include "race/hud/MultiplayerConnection.h"

namespace race {
namespace {
MultiplayerConnection* current = nullptr;
}  // namespace

MultiplayerConnection* currentConnection() noexcept { return current; }
void setCurrentConnection(MultiplayerConnection* connection) noexcept { current = connection; }

}  // namespace race
