#pragma once
// The game's parts of a network object: a car (an object with the kit's car controller) gets the
// networked car behaviour, and its network view streams that behaviour's state.
namespace engine {
class SceneObject;
}
namespace rooms::views {
class NetworkViewComponent;
}

namespace multiplayer {

void fitNetworkedCar(engine::SceneObject& object, rooms::views::NetworkViewComponent& view);

}  // namespace multiplayer
