#pragma once
// The room service an engine plays online through: the one its network instantiation services
// (on the survivor object "NetworkObjects"). Null when the engine has no online play.
namespace engine {
class Engine;
}
namespace rooms {
class RoomService;
}

namespace multiplayer {

rooms::RoomService* roomServiceOf(const engine::Engine& engine);

}  // namespace multiplayer
