#include "multiplayer/session/NetworkedCarFitting.h"

#include "multiplayer/car/MultiplayerCarController.h"
#include "multiplayer/car/StreamedCarCopy.h"
#include "platform/kit/CarController.h"
#include "platform/rooms/views/NetworkViewComponent.h"

namespace multiplayer {

void fitNetworkedCar(engine::SceneObject& object, rooms::views::NetworkViewComponent& view) {
  if (!object.getComponent<kit::CarController>()) return;
  // A car whose template streams its own pose (the city race's) is no kit race car.
  if (!view.observed.empty()) {
    if (!object.getComponent<StreamedCarCopy>()) object.addComponent<StreamedCarCopy>();
    return;
  }
  auto* networked = object.getComponent<MultiplayerCarController>();
  if (!networked) networked = &object.addComponent<MultiplayerCarController>();
  if (view.observed.empty()) view.observed.emplace_back(networked);
}

}  // namespace multiplayer
