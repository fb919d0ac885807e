// The car spawner in a room race of the launcher flow, on a real room server: the car is created by
// network instantiation on the start of the local player's actor number, every player gets a copy,
// the local copy is set up and fitted, and the self-driving driver holds it until the first frame.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "arcade/spawner/TrafficVehicleController.h"
#include "arcade/weapons/PlayerWeapon.h"
#include "menus/garage/CarSelectionController.h"
#include "multiplayer/session/RoomRaceLink.h"
#include "platform/engine/ui/Button.h"
#include "platform/kit/AiDriver.h"
#include "platform/kit/CarController.h"
#include "platform/kit/InputDriver.h"
#include "platform/kit/RaceCamera.h"
#include "platform/physics/Rigidbody.h"
#include "platform/rooms/views/NetworkViewComponent.h"
#include "race/CountdownController.h"
#include "race/RoomRace.h"
#include "race/hud/Speedometer.h"
#include "tests/arcade/spawner/SpawnerScene.h"
#include "tests/rooms-harness/RoomsHarness.h"

namespace spawnertest {
namespace {

using Garage = menus::CarSelectionController;
using rooms::test::Device;
using rooms::test::RoomsHarness;

// The network template folder: the car templates by name, made in each device's engine on first use.
rooms::views::NetworkObjects::TemplateFinder carFolder() {
  auto made = std::make_shared<std::map<std::string, engine::SceneObject*>>();
  return [made](engine::Engine& engine, const std::string& name) -> const engine::SceneObject* {
    if (name.rfind("Car", 0) != 0) return nullptr;
    auto [it, fresh] = made->try_emplace(name, nullptr);
    if (fresh) it->second = &carTemplate(engine, name);
    return it->second;
  };
}

class SpawnerRoomRaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(harness.error().empty()) << harness.error();
    resetStatics();
    Garage::SelectedVechile = "Car3";
    Garage::numberNames = {{"Car3", 3}};
    Garage::IsAddGun = true;
    me.engine->preferences().setString("Singleplayer", " ");
  }
  void TearDown() override {
    race::setCurrentRoom(nullptr);
    resetStatics();
  }

  // Both players enter the room, ann first (actor 1), then this device (actor 2), whose race scene
  // holds `spawnPoints` starts; the spawner wakes in a room race.
  void enterAndSpawn(int spawnPoints) {
    ASSERT_TRUE(harness.enterRoom(ann, "race"));
    ASSERT_TRUE(harness.enterRoom(me, "race"));
    ASSERT_TRUE(harness.stepUntil([&] { return ann.client->playerList().size() == 2; }));
    link = std::make_unique<multiplayer::RoomRaceLink>(*me.client, *me.objects, me.engine->log());
    race::setCurrentRoom(link.get());
    scene = buildSpawnerScene(*me.engine, spawnPoints);
    scene.wake();
  }

  RoomsHarness harness;
  Device& ann = harness.addDevice("ann", carFolder());
  Device& me = harness.addDevice("me", carFolder());
  std::unique_ptr<multiplayer::RoomRaceLink> link;
  SpawnerScene scene;
};

TEST_F(SpawnerRoomRaceTest, EveryPlayerGetsTheCarMadeOnTheLocalActorsStart) {
  enterAndSpawn(2);
  ASSERT_EQ(rooms::test::actorOf(me), 2);
  ASSERT_TRUE(scene.spawner->vehicle);
  engine::SceneObject& car = *scene.spawner->vehicle;
  EXPECT_EQ(car.name(), "Car3(Clone)");
  EXPECT_LT(glm::distance(car.transform().position(), glm::vec3{10.0f, 0.0f, 25.0f}), 1e-4f);
  EXPECT_EQ(car.transform().localScale(), glm::vec3(1.0f));
  // With exactly two players the first start moves one to the side.
  EXPECT_LT(glm::distance(scene.start->transform().position(), glm::vec3{11.0f, 0.0f, 20.0f}), 1e-4f);

  // Set up as in single player, and held by the self-driving driver until the first frame.
  EXPECT_EQ(race::Speedometer::target.get(), car.getComponent<physics::Rigidbody>());
  EXPECT_EQ(scene.camera->followed(), car.getComponent<kit::CarController>());
  EXPECT_TRUE(car.getComponent<kit::AiDriver>()->enabled());
  EXPECT_FALSE(car.getComponent<kit::InputDriver>()->enabled());
  EXPECT_TRUE(car.transform().child(arcade::TrafficVehicleController::gunChild)->sceneObject().activeSelf());
  EXPECT_FLOAT_EQ(car.getComponent<physics::Rigidbody>()->mass(), arcade::TrafficVehicleController::gunMass);
  race::CountdownController::IsWeapon = true;  // "GO!": the buttons act from here on
  harness.step();
  scene.bulletFire->onClick().invoke();
  EXPECT_NE(me.engine->find("Bullet(Clone)"), nullptr);

  const int view = car.getComponent<rooms::views::NetworkViewComponent>()->viewId();
  ASSERT_TRUE(harness.stepUntil([&] { return ann.objects->find(view) != nullptr; }));
  engine::SceneObject& copy = ann.objects->find(view)->sceneObject();
  EXPECT_EQ(copy.name(), "Car3(Clone)");
  EXPECT_LT(glm::distance(copy.transform().position(), glm::vec3{10.0f, 0.0f, 25.0f}), 1e-3f);
  // The frames since then follow the control switch: the player drives.
  EXPECT_TRUE(car.getComponent<kit::InputDriver>()->enabled());
  EXPECT_FALSE(car.getComponent<kit::AiDriver>()->enabled());
}

TEST_F(SpawnerRoomRaceTest, AnActorWithoutAStartGetsNoCarAndTheRaceGoesOn) {
  enterAndSpawn(1);
  EXPECT_FALSE(scene.spawner->vehicle);
  EXPECT_TRUE(me.engine->log().capture().contains(engine::LogLevel::Error, "no start for actor 2"));
  harness.steps(5);
  EXPECT_TRUE(me.objects->views().empty());
}

TEST(SpawnerOutsideARoomTest, ARoomRaceWithoutARoomSpawnsNothingAndSaysWhy) {
  resetStatics();
  engine::Engine engine{engine::EngineOptions{7u, {}, "test", false}};
  engine.preferences().setString("Singleplayer", " ");
  race::setCurrentRoom(nullptr);
  SpawnerScene scene = buildSpawnerScene(engine);
  scene.wake();
  engine.step(1.0f / 50.0f);
  EXPECT_FALSE(scene.spawner->vehicle);
  EXPECT_EQ(engine.find("Car0(Clone)"), nullptr);
  EXPECT_TRUE(engine.log().capture().contains(engine::LogLevel::Error, "the room race has no room"));
}

}  // namespace
}  // namespace spawnertest
