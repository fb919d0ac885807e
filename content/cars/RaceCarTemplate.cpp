#include "content/cars/RaceCarTemplate.h"

#include "content/cars/CarLook.h"
#include "race/scenery/BodyTilt.h"
#include "content/cars/GarageCarData.h"
#include "content/cars/RaceCarParts.h"
#include "foundation/SceneObjectNames.h"
#include "platform/engine/Engine.h"
#include "platform/engine/media/Animator.h"
#include "platform/kit/AiDriver.h"
#include "platform/kit/CarBuilder.h"
#include "platform/kit/CarController.h"
#include "platform/kit/InputDriver.h"
#include "platform/physics/BoxCollider.h"
#include "platform/rooms/views/NetworkTransformSync.h"
#include "platform/rooms/views/NetworkViewComponent.h"

namespace garagecars {
namespace {

// The car's own trigger, which laps, pickups, hazards, the bridge and the steering zones test for
// by its tag; a little larger than the body so it meets thin triggers before the body does.
constexpr float triggerMargin = 0.1f;

void addRootTrigger(engine::SceneObject& root, const CarEnvelope& envelope) {
  root.setTag(foundation::tags::Collider);
  auto& trigger = root.addComponent<physics::BoxCollider>();
  trigger.isTrigger = true;
  trigger.center = 0.5f * (envelope.min + envelope.max);
  trigger.size = envelope.size() + glm::vec3(2.0f * triggerMargin);
}

// The player drives it until the race hands it to the AI driver (the self-driving mode, a room
// race's start, the self-play).
void addDrivers(engine::SceneObject& root) {
  root.addComponent<kit::InputDriver>();
  root.addComponent<kit::AiDriver>().setEnabled(false);
}

void addNetworkView(engine::SceneObject& root) {
  auto& view = root.addComponent<rooms::views::NetworkViewComponent>();
  view.observed.emplace_back(root.addComponent<rooms::views::NetworkTransformSync>());
}

}  // namespace

engine::SceneObject& buildRaceCarTemplate(engine::Engine& engine, const GarageCarData& data) {
  engine::SceneObject& root = kit::buildCarTemplate(engine, data.car);
  const CarEnvelope envelope = envelopeOf(data.car);
  addRootTrigger(root, envelope);
  // Switched on for a moment when lightning strikes the car.
  root.addComponent<engine::Animator>().setEnabled(false);
  addDrivers(root);
  const CarHolders holders = addHolders(engine, root, envelope);
  addExtras(engine, root, holders, envelope);
  const DrawnCar look = drawCar(engine, root, data);
  addDents(root, data.car);
  // The drawn body rolls out of the turns; the physics shell under it stays level.
  if (engine::Transform* drawn = root.transform().find("Look")) {
    root.addComponent<race::BodyTilt>().Body = engine::Ref<engine::Transform>(drawn);
  }
  addWeapons(engine, root, holders, envelope, look.ghostMesh, look.parts);
  addSounds(engine, root);
  addLandingSensor(engine, root, envelope);
  addShadowStandIn(engine, root, envelope);
  addNetworkView(root);
  root.getComponent<kit::CarController>()->SetColor(data.paint);
  return root;
}

}  // namespace garagecars
