/*
 * Reaches the room service through the engine's network objects component, searching again on each
 * call and keeping no pointer.
 */
#include "multiplayer/lobby/RoomServiceOf.h"

#include "platform/engine/Engine.h"
#include "platform/rooms/views/NetworkObjects.h"

namespace multiplayer {

rooms::RoomService* roomServiceOf(const engine::Engine& engine) {
  auto* objects = engine.findObjectOfType<rooms::views::NetworkObjects>(true);
  return objects ? objects->service() : nullptr;
}

}  // namespace multiplayer
