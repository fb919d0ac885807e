#include "multiplayer/car/StreamedCarCopy.h"

#include "platform/engine/Engine.h"
#include "platform/kit/AiDriver.h"
#include "platform/kit/InputDriver.h"
#include "platform/physics/Rigidbody.h"
#include "platform/rooms/views/NetworkViewComponent.h"

namespace multiplayer {

void StreamedCarCopy::start() {
  const auto* view = getComponent<rooms::views::NetworkViewComponent>();
  if (view != nullptr && view->isMine()) return;
  engine::SceneObject& object = sceneObject();
  for (kit::InputDriver* input : object.getComponents<kit::InputDriver>()) engine().destroy(*input);
  for (kit::AiDriver* ai : object.getComponents<kit::AiDriver>()) engine().destroy(*ai);
  if (auto* body = object.getComponent<physics::Rigidbody>()) body->setKinematic(true);
}

}  // namespace multiplayer
