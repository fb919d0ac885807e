#pragma once
// The launcher flow's room manager: one for the whole run (a later one removes itself). Each time
// a race scene of the launcher flow has loaded while the player is in a room, it creates the
// network object "PlayerManager" at the world origin: the player's presence in the room's race,
// which goes with that scene. (Build index 1 is the sign-in scene here, where no one is in a room.)
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace multiplayer {

class RoomManager final : public engine::Behaviour {
 public:
  static constexpr const char* playerManagerTemplate = "PlayerManager";

  inline static engine::Ref<RoomManager> Instance;

  void awake() override;
  void onEnable() override;
  void onDisable() override;

 private:
  void onSceneLoaded(const engine::Scene& scene);

  int sceneListener_ = 0;
};

}  // namespace multiplayer
