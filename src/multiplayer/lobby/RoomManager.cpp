/*
 * Keeps one manager alive across scene changes and listens for loaded scenes while enabled. When a
 * multiplayer race scene arrives and the player is in a room, it creates the player's network
 * object there. awake settles which instance survives, and onEnable relies on that choice, so
 * awake has to run first.
 */
#include "multiplayer/lobby/RoomManager.h"

#include "foundation/SceneCatalogue.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/rooms/client/RoomService.h"
#include "platform/rooms/views/NetworkObjects.h"

namespace multiplayer {

void RoomManager::awake() {
  if (Instance && Instance.get() != this) {
    sceneObject().engine().destroy(sceneObject());
    return;
  }
  sceneObject().engine().keepAcrossScenes(sceneObject());
  Instance = *this;
}

void RoomManager::onEnable() {
  // A duplicate that awake has turned away must not listen, or one race scene would create two
  // player objects. A non-zero id means already listening.
  if (Instance.get() != this || sceneListener_ != 0) return;
  sceneListener_ = sceneObject().engine().scenes().addSceneLoadedListener(
      [this](engine::Scene& scene, engine::LoadSceneMode) { onSceneLoaded(scene); });
}

void RoomManager::onDisable() {
  if (sceneListener_ != 0) sceneObject().engine().scenes().removeSceneLoadedListener(sceneListener_);
  sceneListener_ = 0;
}

void RoomManager::onSceneLoaded(const engine::Scene& scene) {
  if (!foundation::isMultiplayerRaceScene(scene.name())) return;
  engine::Engine& engine = sceneObject().engine();
  auto* objects = engine.findObjectOfType<rooms::views::NetworkObjects>(true);
  if (objects == nullptr || objects->service() == nullptr) {
    engine.log().warning("RoomManager: this game has no online play");
    return;
  }
  if (!objects->service()->inRoom()) return;
  objects->instantiate(playerManagerTemplate, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

}  // namespace multiplayer
