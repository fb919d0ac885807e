// The trigger that steadies a garage car when it lands: a thin box under the body reaching just
// below the tyres, so it meets the ground the car stands on.
#include "content/cars/RaceCarParts.h"
#include "platform/engine/Engine.h"
#include "platform/kit/KitLayers.h"
#include "platform/physics/BoxCollider.h"
#include "race/hud/ResetCarRotationController.h"

namespace garagecars {

void addLandingSensor(engine::Engine& engine, engine::SceneObject& root, const CarEnvelope& envelope) {
  engine::SceneObject& sensor = engine.createObject("LandingSensor", &root.transform());
  sensor.setLayer(kit::KitLayers::cars);
  auto& trigger = sensor.addComponent<physics::BoxCollider>();
  trigger.isTrigger = true;
  trigger.center = {0.0f, 0.05f, 0.5f * (envelope.min.z + envelope.max.z)};
  trigger.size = {0.8f * envelope.width(), 0.3f, 0.8f * (envelope.max.z - envelope.min.z)};
  sensor.addComponent<race::ResetCarRotationController>();
}

}  // namespace garagecars
