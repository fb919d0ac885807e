// The weapons' behaviour on a garage car and the parts it switches, placed around the body: the
// muzzle a metre ahead of the nose, the idle lightning bolt and the oil spill model behind the tail
// on the road (where a follower meets them once they are dropped), the shield around the car, the
// nitrous flames at the tail and the ghost look over the body.
#include <glm/gtc/matrix_transform.hpp>

#include "arcade/pickups/LightBoltTrigger.h"
#include "arcade/pickups/OilSpillManager.h"
#include "arcade/weapons/PlayerWeapon.h"
#include "content/cars/CarFinishes.h"
#include "content/cars/CarShapes.h"
#include "content/cars/Munitions.h"
#include "content/cars/RaceCarParts.h"
#include "platform/engine/Engine.h"
#include "platform/engine/media/MeshPrimitives.h"
#include "platform/kit/DrawnMesh.h"
#include "platform/kit/TemplateLibrary.h"
#include "platform/physics/BoxCollider.h"

namespace garagecars {
namespace {

constexpr float muzzleReach = 1.0f;
constexpr float dropDistance = 2.5f;  // from the tail to a dropped bolt or spill
constexpr float spillSize = 3.0f;
constexpr float spillTriggerHeight = 1.2f;

engine::SceneObject& hiddenPart(engine::Engine& engine, engine::SceneObject& parent, const char* name, glm::vec3 at) {
  engine::SceneObject& part = engine.createObject(name, &parent.transform());
  part.transform().setLocalPosition(at);
  part.setActive(false);
  return part;
}

engine::Ref<engine::SceneObject> libraryTemplate(const char* name) {
  engine::SceneObject* found = kit::TemplateLibrary::find(name);
  return found != nullptr ? found->ref() : engine::Ref<engine::SceneObject>();
}

// A zigzag sign standing on the road; its trigger strikes the cars that run into it.
engine::SceneObject& lightningBolt(engine::Engine& engine, engine::SceneObject& holder, const CarEnvelope& car) {
  engine::SceneObject& bolt = hiddenPart(engine, holder, "LightningBolt", {0.0f, 0.0f, car.min.z - dropDistance});
  kit::MeshBatch zigzag;
  const glm::mat4 up(1.0f);
  for (const auto& [x, y, lean] : {std::tuple{0.15f, 1.55f, -0.45f}, {-0.05f, 1.0f, 0.5f}, {0.1f, 0.45f, -0.45f}}) {
    addBlock(zigzag, {{0.0f, 0.0f, 0.0f}, {0.22f, 0.62f, 0.12f}},
             glm::rotate(glm::translate(up, {x, y, 0.0f}), lean, {0.0f, 0.0f, 1.0f}));
  }
  kit::showMesh(bolt, zigzag.build("LightningBolt"), boltMaterial());
  auto& trigger = bolt.addComponent<physics::BoxCollider>();
  trigger.isTrigger = true;
  trigger.center = {0.0f, 1.0f, 0.0f};
  trigger.size = {1.6f, 2.0f, 1.0f};
  bolt.addComponent<arcade::LightBoltTrigger>();
  return bolt;
}

engine::SceneObject& oilSpill(engine::Engine& engine, engine::SceneObject& root, const CarEnvelope& car) {
  engine::SceneObject& spill = hiddenPart(engine, root, "OilSpill", {0.0f, 0.03f, car.min.z - dropDistance});
  kit::MeshBatch disc;
  addCylinder(disc, {{0.0f, 0.0f, 0.0f}, 0.5f * spillSize, 0.02f, Axis::Y});
  kit::showMesh(spill, disc.build("OilSpill"), oilMaterial());
  // The trigger stands a little over the road, up into the body of a car on the spill: a car's
  // tagged trigger is its body, well clear of a flat spill.
  auto& trigger = spill.addComponent<physics::BoxCollider>();
  trigger.size = {spillSize, spillTriggerHeight, spillSize};
  trigger.center = {0.0f, 0.5f * spillTriggerHeight, 0.0f};
  spill.addComponent<arcade::OilSpillManager>();
  return spill;
}

engine::SceneObject& shield(engine::Engine& engine, engine::SceneObject& root, const CarEnvelope& car) {
  engine::SceneObject& bubble = hiddenPart(engine, root, "Shield", 0.5f * (car.min + car.max));
  kit::MeshBatch batch;
  batch.add(*engine::meshes::sphere(0.5f, 20, 12), glm::scale(glm::mat4(1.0f), car.size() * glm::vec3{1.3f, 1.8f, 1.2f}));
  kit::showMesh(bubble, batch.build("Shield"), shieldMaterial());
  return bubble;
}

engine::SceneObject& nitrousFlame(engine::Engine& engine, engine::SceneObject& root, const CarEnvelope& car) {
  engine::SceneObject& flame = hiddenPart(engine, root, "NosFlame", {0.0f, 0.0f, 0.0f});
  kit::MeshBatch batch;
  for (const float side : {-0.3f, 0.3f}) addPoint(batch, {side * car.width(), car.min.y + 0.2f, car.min.z}, 0.22f, -0.9f);
  kit::showMesh(flame, batch.build("NosFlame"), flameMaterial());
  return flame;
}

}  // namespace

void addWeapons(engine::Engine& engine, engine::SceneObject& root, const CarHolders& holders, const CarEnvelope& envelope,
                engine::MeshPtr ghostMesh, const std::vector<engine::SceneObject*>& normalLook) {
  auto& weapon = root.addComponent<arcade::PlayerWeapon>();
  weapon.setEnabled(false);  // the race switches the local car's weapons on at "GO!"
  weapon.bulletTemplate = libraryTemplate(bulletTemplate);
  weapon.MissileTemplate = libraryTemplate(missileTemplate);
  engine::SceneObject& muzzle = engine.createObject("Muzzle", &root.transform());
  muzzle.transform().setLocalPosition({0.0f, 0.5f * (envelope.min.y + envelope.max.y), envelope.max.z + muzzleReach});
  weapon.bulletSpawn = engine::Ref<engine::Transform>(&muzzle.transform());

  weapon.LightBoltObj = lightningBolt(engine, *holders.boltHolder, envelope).ref();
  weapon.Shield = shield(engine, root, envelope).ref();
  weapon.NosFlame = nitrousFlame(engine, root, envelope).ref();
  weapon.oilSpillObj = oilSpill(engine, root, envelope).ref();
  engine::SceneObject& ghost = hiddenPart(engine, root, "Ghost", {0.0f, 0.0f, 0.0f});
  kit::showMesh(ghost, std::move(ghostMesh), ghostMaterial());
  weapon.GhostPlayer = ghost.ref();
  for (engine::SceneObject* part : normalLook) weapon.vehicle.push_back(part->ref());

  // Ghost mode fades the first two variants of each extra.
  const auto variantOf = [](engine::SceneObject& holder, int index) {
    engine::Transform* found = holder.transform().child(index);
    return found != nullptr ? found->sceneObject().ref() : engine::Ref<engine::SceneObject>();
  };
  weapon.Ramp1 = variantOf(*holders.ramps, 0);
  weapon.Ramp2 = variantOf(*holders.ramps, 1);
  weapon.Bumper1 = variantOf(*holders.bumpers, 0);
  weapon.Bumper2 = variantOf(*holders.bumpers, 1);
  weapon.Col1 = ghostedExtraColor;
  weapon.Col2 = steelColor;
}

}  // namespace garagecars
