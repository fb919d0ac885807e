#pragma once
// Sits in the main menu: a player who comes back from a race while still in the room lands on
// the room screen.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace multiplayer {

class LobbyManager;

class CheckRoomInMainMenu final : public engine::Behaviour {
 public:
  engine::Ref<multiplayer::LobbyManager> LobbyManager;

  void start() override;
};

}  // namespace multiplayer
