#include "multiplayer/lobby/LeaderbordContinuse.h"

#include <string>

#include "foundation/PreferenceKeys.h"
#include "foundation/SceneCatalogue.h"
#include "multiplayer/lobby/RoomServiceOf.h"
#include "platform/engine/Engine.h"
#include "platform/rooms/client/RoomService.h"

namespace multiplayer {

void LeaderbordContinuse::OnContinuse() {
  engine::Engine& engine = sceneObject().engine();
  Count = engine.preferences().getInt(foundation::keys::Count) + 1;
  // Baltimore's seventh and eighth tracks (Count 7 and 8 after them) have no later track and no
  // build index: the room races them again, by name.
  const char* scene = Count == 0                 ? foundation::scenes::GamePlay
                      : Count >= 1 && Count <= 6 ? foundation::scenes::track
                      : Count == 7               ? foundation::scenes::GamePlay7
                      : Count == 8               ? foundation::scenes::GamePlay8
                                                 : nullptr;
  if (scene != nullptr) {
    if (rooms::RoomService* service = roomServiceOf(engine)) {
      service->loadLevel(scene);
    } else {
      engine.log().warning("LeaderbordContinuse: this game has no online play");
    }
  }
  engine.log().info("Count::" + std::to_string(Count));
}

}  // namespace multiplayer
