#pragma once
// The game's parts of a network object: a kit race car (an object with the kit's car controller
// and no stream of its own) gets the networked car behaviour, and its network view streams that
// behaviour's state; a city race car, which streams its pose itself, gets `StreamedCarCopy`.
namespace engine {
class SceneObject;
}
namespace rooms::views {
class NetworkViewComponent;
}

namespace multiplayer {

void fitNetworkedCar(engine::SceneObject& object, rooms::views::NetworkViewComponent& view);

}  // namespace multiplayer
