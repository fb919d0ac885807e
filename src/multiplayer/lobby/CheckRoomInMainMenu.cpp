/*
 * Hands the main menu's start over to the lobby window's connection check.
 */
#include "multiplayer/lobby/CheckRoomInMainMenu.h"

#include "multiplayer/lobby/LobbyManager.h"

namespace multiplayer {

void CheckRoomInMainMenu::start() {
  if (LobbyManager) LobbyManager->CheckCurrentConnection();
}

}  // namespace multiplayer
