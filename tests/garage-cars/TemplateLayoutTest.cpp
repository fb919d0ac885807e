// Each of the six garage car templates carries what the race finds on it: the children the car
// spawner and the weapons index, the components on the root, the tags, the extras' variants, the
// weapons' parts, the car's sound and landing behaviours and the network view.
#include <gtest/gtest.h>

#include "GarageCarsWorld.h"
#include "arcade/extras/VehicleManagerExtrapart.h"
#include "arcade/pickups/LightBoltTrigger.h"
#include "arcade/pickups/OilSpillManager.h"
#include "arcade/spawner/TrafficVehicleController.h"
#include "arcade/weapons/MissileExplossion.h"
#include "arcade/weapons/PlayerWeapon.h"
#include "content/cars/GarageCarData.h"
#include "foundation/SceneObjectNames.h"
#include "platform/engine/media/Animator.h"
#include "platform/engine/media/AudioSource.h"
#include "platform/engine/media/Camera.h"
#include "platform/engine/media/MeshRenderer.h"
#include "platform/kit/AiDriver.h"
#include "platform/kit/CarController.h"
#include "platform/kit/InputDriver.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/rooms/views/NetworkTransformSync.h"
#include "platform/rooms/views/NetworkViewComponent.h"
#include "race/SetColorForMaskMaterial.h"
#include "race/hud/CarSoundController.h"
#include "race/hud/ResetCarRotationController.h"

namespace garagecarstest {
namespace {

using Spawner = arcade::TrafficVehicleController;

engine::SceneObject& childOf(const engine::SceneObject& root, int index) {
  engine::Transform* child = root.transform().child(index);
  if (child == nullptr) throw std::logic_error(root.name() + " has no child " + std::to_string(index));
  return child->sceneObject();
}

bool isTrigger(const engine::SceneObject& object) {
  const auto* box = object.getComponent<physics::BoxCollider>();
  return box != nullptr && box->isTrigger;
}

bool hasRenderer(const engine::Ref<engine::SceneObject>& part) {
  return part && part->getComponent<engine::MeshRenderer>() != nullptr;
}

TEST(GarageCarTemplates, AreNamedAndOrderedByVehicleNumber) {
  const auto& names = garagecars::garageCarNames();
  EXPECT_EQ(std::vector<std::string>(names.begin(), names.end()),
            (std::vector<std::string>{"Jeep", "Suv", "Lambo", "Ford", "Cor", "Slingshot"}));
  World world;
  for (const std::string& name : names) EXPECT_EQ(world.carTemplate(name).name(), name);
}

TEST(GarageCarTemplates, CarryWhatTheRaceFindsOnThem) {
  World world;
  for (const std::string& name : garagecars::garageCarNames()) {
    SCOPED_TRACE(name);
    const engine::SceneObject& car = world.carTemplate(name);

    // The root: the car's own trigger, tagged for laps, pickups and hazards, and the kit's car.
    EXPECT_EQ(car.tag(), foundation::tags::Collider);
    EXPECT_TRUE(isTrigger(car));
    ASSERT_NE(car.getComponent<physics::Rigidbody>(), nullptr);
    const auto* controller = car.getComponent<kit::CarController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->wheels.size(), 4u);
    ASSERT_NE(car.getComponent<kit::InputDriver>(), nullptr);
    EXPECT_TRUE(car.getComponent<kit::InputDriver>()->enabled());
    ASSERT_NE(car.getComponent<kit::AiDriver>(), nullptr);
    EXPECT_FALSE(car.getComponent<kit::AiDriver>()->enabled());
    ASSERT_NE(car.getComponent<engine::Animator>(), nullptr);
    EXPECT_FALSE(car.getComponent<engine::Animator>()->enabled());

    // Children 0-3: the holders the spawner shows for the extras and while looking back.
    for (int hidden : {Spawner::rampHolderChild, Spawner::bumperHolderChild, Spawner::lookBackCameraChild, Spawner::gunChild}) {
      EXPECT_FALSE(childOf(car, hidden).activeSelf()) << "child " << hidden;
    }
    EXPECT_NE(childOf(car, Spawner::lookBackCameraChild).getComponent<engine::Camera>(), nullptr);
    EXPECT_GT(childOf(car, Spawner::gunChild).transform().childCount(), 0);
    const auto* extras = car.getComponent<arcade::VehicleManagerExtrapart>();
    ASSERT_NE(extras, nullptr);
    ASSERT_EQ(extras->rampDetails.Ramps.size(), 3u);
    ASSERT_EQ(extras->bumperDetails.Bumpers.size(), 3u);
    for (int i = 0; i < 3; ++i) {
      const auto& ramp = extras->rampDetails.Ramps[static_cast<std::size_t>(i)];
      const auto& bumper = extras->bumperDetails.Bumpers[static_cast<std::size_t>(i)];
      EXPECT_EQ(ramp.get(), &childOf(childOf(car, Spawner::rampHolderChild), i));
      EXPECT_EQ(bumper.get(), &childOf(childOf(car, Spawner::bumperHolderChild), i));
      EXPECT_FALSE(ramp->activeSelf());
      EXPECT_FALSE(bumper->activeSelf());
      EXPECT_TRUE(hasRenderer(ramp) && hasRenderer(bumper));
    }

    // Child 4: "Colliders", whose triggers the lightning and the roadside pushers find by tag "Player".
    const engine::SceneObject& colliders = childOf(car, 4);
    EXPECT_EQ(colliders.name(), foundation::objectNames::Colliders);
    ASSERT_GT(colliders.transform().childCount(), 0);
    for (const engine::Transform* each : colliders.transform().children()) {
      EXPECT_EQ(each->sceneObject().tag(), foundation::tags::Player);
      EXPECT_TRUE(isTrigger(each->sceneObject()));
    }

    // The weapons, disabled until "GO!", with every part they switch; the idle bolt under child 5.
    const auto* weapon = car.getComponent<arcade::PlayerWeapon>();
    ASSERT_NE(weapon, nullptr);
    EXPECT_FALSE(weapon->enabled());
    ASSERT_TRUE(weapon->LightBoltObj);
    EXPECT_EQ(weapon->LightBoltObj->transform().parent(), &childOf(car, arcade::PlayerWeapon::boltHolderChild).transform());
    EXPECT_NE(weapon->LightBoltObj->getComponent<arcade::LightBoltTrigger>(), nullptr);
    EXPECT_TRUE(isTrigger(*weapon->LightBoltObj));
    ASSERT_TRUE(weapon->bulletTemplate && weapon->MissileTemplate && weapon->bulletSpawn);
    EXPECT_NE(weapon->MissileTemplate->getComponent<arcade::MissileExplossion>(), nullptr);
    EXPECT_TRUE(weapon->MissileTemplate->getComponent<arcade::MissileExplossion>()->ExplossionTemplate);
    EXPECT_GT(weapon->bulletSpawn->localPosition().z, controller->wheels.front().collider->transform().localPosition().z);
    for (const auto* shown : {&weapon->Shield, &weapon->NosFlame, &weapon->GhostPlayer, &weapon->oilSpillObj}) {
      ASSERT_TRUE(*shown);
      EXPECT_FALSE((*shown)->activeSelf());
      EXPECT_TRUE(hasRenderer(*shown));
    }
    EXPECT_NE(weapon->oilSpillObj->getComponent<arcade::OilSpillManager>(), nullptr);
    EXPECT_NE(weapon->oilSpillObj->getComponent<physics::BoxCollider>(), nullptr);
    EXPECT_FALSE(weapon->vehicle.empty());
    EXPECT_EQ(weapon->Ramp1.get(), extras->rampDetails.Ramps[0].get());
    EXPECT_EQ(weapon->Ramp2.get(), extras->rampDetails.Ramps[1].get());
    EXPECT_EQ(weapon->Bumper1.get(), extras->bumperDetails.Bumpers[0].get());
    EXPECT_EQ(weapon->Bumper2.get(), extras->bumperDetails.Bumpers[1].get());

    // The car's own behaviours: its sound on the root, the landing trigger on a child of the root.
    const auto* sound = car.getComponent<race::CarSoundController>();
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(sound->EngineSource && sound->SlipSource && sound->EngineBackFireClip);
    EXPECT_TRUE(sound->EngineSource->playOnAwake());
    const auto* landing = car.getComponentInChildren<race::ResetCarRotationController>(true);
    ASSERT_NE(landing, nullptr);
    EXPECT_EQ(landing->transform().parent(), &car.transform());
    EXPECT_TRUE(isTrigger(landing->sceneObject()));

    // A room race streams the car's placement through its network view.
    const auto* view = car.getComponent<rooms::views::NetworkViewComponent>();
    ASSERT_NE(view, nullptr);
    const auto* sync = car.getComponent<rooms::views::NetworkTransformSync>();
    ASSERT_NE(sync, nullptr);
    ASSERT_EQ(view->observed.size(), 1u);
    EXPECT_EQ(view->observed.front().get(), sync);

    // Painted in its factory colour through the painters.
    EXPECT_FALSE(car.getComponentsInChildren<race::SetColorForMaskMaterial>(true).empty());
    ASSERT_TRUE(controller->color().has_value());
    EXPECT_EQ(*controller->color(), dataOf(name).paint);
  }
}

}  // namespace
}  // namespace garagecarstest
