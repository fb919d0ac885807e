/*
 * Builds, through plain engine calls, the scene that a car spawner wakes into, and hands the test
 * pointers to the parts it will press or inspect. Car templates come first, because the spawner's
 * template list refers to them; the HUD and camera follow, and the spawner itself is added last on
 * a sleeping object and wired to all of these. Nothing spawns until the holder is activated, so a
 * test sets its statics and preferences between building and waking. The engine owns every object
 * made here, so the returned pointers are good only while that engine lives.
 */
#include "tests/arcade/spawner/SpawnerScene.h"

#include <glm/gtc/quaternion.hpp>

#include "arcade/extras/VehicleManagerExtrapart.h"
#include "arcade/spawner/TrafficVehicleController.h"
#include "arcade/weapons/PlayerWeapon.h"
#include "menus/garage/CarSelectionController.h"
#include "platform/engine/media/AudioListener.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/kit/AiDriver.h"
#include "platform/kit/CarController.h"
#include "platform/kit/InputDriver.h"
#include "platform/kit/RaceCamera.h"
#include "platform/physics/Rigidbody.h"
#include "platform/rooms/views/NetworkTransformSync.h"
#include "platform/rooms/views/NetworkViewComponent.h"
#include "race/CountdownController.h"
#include "race/SwitchCamera.h"
#include "race/SwitchController.h"
#include "race/hud/Speedometer.h"

namespace spawnertest {
namespace {

// The child is dereferenced unchecked, so the index must name a child that already exists.
engine::Transform& childOf(engine::SceneObject& root, int index) { return *root.transform().child(index); }

// Three variants under a holder: the two the weapons' car has and a third, all hidden.
std::vector<engine::Ref<engine::SceneObject>> variants(engine::Engine& engine, engine::Transform& holder,
                                                       const std::string& third) {
  // Created before the loop, so the third variant is hidden and listed along with the two already
  // there. The list keeps the order of the holder's children, which is the index the tests use.
  engine.createObject(third, &holder);
  std::vector<engine::Ref<engine::SceneObject>> listed;
  for (engine::Transform* each : holder.children()) {
    // Each variant is hidden by its own flag, so showing the holder later does not by itself mark
    // a variant as shown.
    each->sceneObject().setActive(false);
    listed.push_back(each->sceneObject().ref());
  }
  return listed;
}

engine::ui::Button* button(engine::Engine& engine, const std::string& name) {
  return &engine.createObject(name).addComponent<engine::ui::Button>();
}

}  // namespace

engine::SceneObject& carTemplate(engine::Engine& engine, const std::string& name) {
  engine::SceneObject& root = engine.createTemplate(name);
  root.addComponent<rooms::views::NetworkViewComponent>();
  root.addComponent<rooms::views::NetworkTransformSync>();
  // Has to run before the lines below: the root is new, and they dereference its rigidbody and its
  // children 0 to 3 without checking.
  weaponstest::fitWeaponCar(engine, root);
  root.getComponent<physics::Rigidbody>()->setMass(kTemplateMass);
  auto& extras = root.addComponent<arcade::VehicleManagerExtrapart>();
  extras.rampDetails.Ramps = variants(engine, childOf(root, 0), "Ramp3");
  extras.bumperDetails.Bumpers = variants(engine, childOf(root, 1), "Bumper3");
  for (int hidden : {0, 1, 2, 3}) childOf(root, hidden).sceneObject().setActive(false);
  root.addComponent<kit::CarController>();
  root.addComponent<kit::InputDriver>();
  root.addComponent<kit::AiDriver>().setEnabled(false);
  // A scale other than 1 lets the tests tell that the spawner sets the clone's scale to 1 instead
  // of inheriting this one.
  root.transform().setLocalScale({2.0f, 2.0f, 2.0f});
  return root;
}

// Statics outlive the engine and the scene, so fixtures call this before and after a test, and
// table tests before each row. Preferences belong to the engine and are not touched here.
void resetStatics() {
  using Garage = menus::CarSelectionController;
  Garage::SelectedVechile.clear();
  Garage::numberNames.clear();
  Garage::IsAddRamp = Garage::IsAddBumper = Garage::IsAddGun = false;
  race::CountdownController::IsWeapon = false;
  race::SwitchController::IsChange = false;
  race::SwitchController::isAIControlEnabled = false;
  race::SwitchController::IsAutomatic = race::SwitchController::IsManul = race::SwitchController::IsTilt = false;
  race::SwitchCamera::_isBackCamera = false;
  race::Speedometer::target = nullptr;
  // Refills the missiles, so one shot takes the count from 4 to 3 whatever ran before.
  arcade::PlayerWeapon::NoOfMissile = arcade::PlayerWeapon::fullBatch;
}

SpawnerScene buildSpawnerScene(engine::Engine& engine, int spawnPoints) {
  SpawnerScene scene;
  // The number in the name equals the array index, so vehicle number 4 can be checked against
  // "Car4".
  for (int i = 0; i < 6; ++i) scene.templates[static_cast<std::size_t>(i)] = &carTemplate(engine, "Car" + std::to_string(i));
  scene.hud = weaponstest::buildHud(engine);
  scene.camera = &engine.createObject("Race camera").addComponent<kit::RaceCamera>();
  scene.bulletFire = button(engine, "BulletFire");
  scene.missileFire = button(engine, "MissileFire");
  scene.lightBolt = button(engine, "LightBolt");
  scene.lightBolt1 = button(engine, "LightBolt1");
  scene.lightBolt2 = button(engine, "LightBolt2");
  scene.nos = button(engine, "Nos");
  scene.oilSpill = button(engine, "OilSpill");
  scene.shield = button(engine, "Shield button");
  scene.ghost = button(engine, "Gosht");
  scene.missileLabel = &engine.createObject("Missiles left").addComponent<engine::ui::Text>();
  scene.pauseImage = &engine.createObject("Pause button").addComponent<engine::ui::Image>();
  scene.backCamera = &engine.createObject("MainCamera_Back");
  scene.backCamera->addComponent<engine::AudioListener>();
  scene.pausePopup = &engine.createObject("Pause pop-up");
  scene.pausePopup->setActive(false);
  scene.playIcon = engine::ui::Sprite::named("Play");
  scene.pauseIcon = engine::ui::Sprite::named("Pause");

  scene.holder = &engine.createObject("TrafficVehicleController");
  // Must come before the component is added; otherwise the spawner would wake with its fields
  // still empty.
  scene.holder->setActive(false);
  auto& spawner = scene.holder->addComponent<arcade::TrafficVehicleController>();
  for (int i = 0; i < spawnPoints; ++i) {
    engine::SceneObject& point = engine.createObject("Start " + std::to_string(i));
    // A quarter turn about y takes forward from +z to +x. Point 1 lands at (10, 0, 25), where the
    // room race expects the car of actor 2.
    point.transform().setPositionAndRotation({10.0f, 0.0f, 20.0f + 5.0f * static_cast<float>(i)},
                                             glm::angleAxis(glm::radians(90.0f), glm::vec3{0.0f, 1.0f, 0.0f}));
    spawner.SpawnPoint.emplace_back(&point.transform());
    if (i == 0) scene.start = &point;
  }
  // Pushed in array order, so a position in the spawner's list is also the vehicle number.
  for (engine::SceneObject* each : scene.templates) spawner.vehilesTemplate.push_back(each->ref());
  spawner.BulletFire = scene.bulletFire;
  spawner.MissileFire = scene.missileFire;
  spawner.LightBolt = scene.lightBolt;
  spawner.LightBolt1 = scene.lightBolt1;
  spawner.LightBolt2 = scene.lightBolt2;
  spawner.Nos = scene.nos;
  spawner.oilSpillButton = scene.oilSpill;
  spawner.shield = scene.shield;
  spawner.Gosht = scene.ghost;
  spawner.missileNotificationText = scene.missileLabel;
  // The spawner takes the object that carries the image, not the image component; the camera below
  // is passed the same way.
  spawner.Playbutton = scene.pauseImage->sceneObject().ref();
  spawner.playIcon = scene.playIcon;
  spawner.pauseIcon = scene.pauseIcon;
  spawner.CameraTarget = scene.camera->sceneObject().ref();
  scene.spawner = &spawner;
  return scene;
}

void SpawnerScene::wake() const { holder->setActive(true); }

}  // namespace spawnertest
