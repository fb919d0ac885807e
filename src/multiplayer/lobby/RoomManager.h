#pragma once
// The launcher flow's room manager: one for the whole run (a later one removes itself). Each time
// the scene of build index 1 has loaded it creates the network object "PlayerManager" at the world
// origin.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace multiplayer {

class RoomManager final : public engine::Behaviour {
 public:
  static constexpr const char* playerManagerTemplate = "PlayerManager";
  static constexpr int playerManagerSceneIndex = 1;

  inline static engine::Ref<RoomManager> Instance;

  void awake() override;
  void onEnable() override;
  void onDisable() override;

 private:
  void onSceneLoaded(int buildIndex);

  int sceneListener_ = 0;
};

}  // namespace multiplayer
