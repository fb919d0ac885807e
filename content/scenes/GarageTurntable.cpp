#include "content/scenes/GarageTurntable.h"

#include "content/scenes/GarageStand.h"
#include "content/scenes/TurntableRide.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "race/scenery/Rotater.h"

namespace content {
namespace {

// Light: with no solid shape its inertia is a tenth of its mass, and a drag across the screen
// turns it briskly.
constexpr float turntableMass = 4.0f;
constexpr float spinDrag = 2.0f;
// The pointer's zone: the stand's top and the room above it up to over the cars' roofs.
constexpr float zoneHeight = 2.5f;

}  // namespace

void addGarageTurntable(engine::Scene& scene, glm::vec3 standTop, const std::vector<engine::SceneObject*>& cars) {
  engine::SceneObject& turntable = scene.createObject("Turntable");
  turntable.setLayer(turntableLayer);
  turntable.transform().setPosition(standTop);
  // Seen by the pointer's rays alone: its layer meets no other in the physics.
  for (int layer = 0; layer < physics::sim::kLayerCount; ++layer) physics::Physics::ignoreLayerCollision(turntableLayer, layer);
  auto& zone = turntable.addComponent<physics::BoxCollider>();
  zone.isTrigger = true;
  zone.center = {0.0f, 0.5f * (zoneHeight - garageStandHeight), 0.0f};
  zone.size = {2.0f * garageStandRadius, zoneHeight + garageStandHeight, 2.0f * garageStandRadius};
  auto& body = turntable.addComponent<physics::Rigidbody>();
  body.setMass(turntableMass);
  body.setUseGravity(false);
  body.setAngularDrag(spinDrag);
  body.setConstraints(physics::kFreezePosition | physics::kFreezeRotationX | physics::kFreezeRotationZ);
  turntable.addComponent<race::Rotater>();
  auto& ride = turntable.addComponent<TurntableRide>();
  for (engine::SceneObject* car : cars) ride.cars.emplace_back(*car);
}

}  // namespace content
