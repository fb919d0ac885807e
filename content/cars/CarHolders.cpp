// The root's first six children, moved in front of the kit's body and wheels.
#include <glm/gtc/quaternion.hpp>

#include "content/cars/RaceCarParts.h"
#include "foundation/SceneObjectNames.h"
#include "platform/engine/Engine.h"
#include "platform/engine/media/Camera.h"
#include "platform/kit/CarData.h"
#include "platform/kit/KitLayers.h"
#include "platform/physics/BoxCollider.h"

namespace garagecars {
namespace {

// Above the roof, a metre in from the tail, looking back over it.
constexpr float lookBackRise = 0.5f;
constexpr float lookBackInset = 1.0f;
constexpr float lookBackDrawOrder = 1.0f;  // drawn over the race camera while shown

engine::SceneObject& holder(engine::Engine& engine, engine::SceneObject& root, const char* name, int index, bool shown) {
  engine::SceneObject& made = engine.createObject(name, &root.transform());
  made.setLayer(kit::KitLayers::cars);
  made.transform().setSiblingIndex(index);
  made.setActive(shown);
  return made;
}

}  // namespace

CarEnvelope envelopeOf(const kit::CarData& car) {
  return {car.bodyCenter - 0.5f * car.bodySize, car.bodyCenter + 0.5f * car.bodySize};
}

CarHolders addHolders(engine::Engine& engine, engine::SceneObject& root, const CarEnvelope& envelope) {
  CarHolders holders;
  holders.ramps = &holder(engine, root, "Ramp", rampChild, false);
  holders.bumpers = &holder(engine, root, "Bumper", bumperChild, false);
  holders.lookBack = &holder(engine, root, "LookBack", lookBackChild, false);
  holders.gun = &holder(engine, root, "Gun", gunChild, false);
  holders.colliders = &holder(engine, root, foundation::objectNames::Colliders, collidersChild, true);
  holders.boltHolder = &holder(engine, root, "BoltHolder", boltHolderChild, true);

  engine::Transform& lookBack = holders.lookBack->transform();
  lookBack.setLocalPosition({0.0f, envelope.max.y + lookBackRise, envelope.min.z + lookBackInset});
  lookBack.setLocalRotation(glm::angleAxis(glm::pi<float>(), glm::vec3{0.0f, 1.0f, 0.0f}));
  holders.lookBack->addComponent<engine::Camera>().setDepth(lookBackDrawOrder);

  // What roadside pushers and spinners test for: the player's car, by tag, under "Colliders".
  engine::SceneObject& hull = engine.createObject("Hull", &holders.colliders->transform());
  hull.setTag(foundation::tags::Player);
  hull.setLayer(kit::KitLayers::cars);
  auto& trigger = hull.addComponent<physics::BoxCollider>();
  trigger.isTrigger = true;
  trigger.center = 0.5f * (envelope.min + envelope.max);
  trigger.size = envelope.size();
  return holders;
}

}  // namespace garagecars
