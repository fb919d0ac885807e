// The networked car's set-up outside a room race: it removes itself (and the network view) where
// it takes no part, and says so when the car has no network view.
#include <gtest/gtest.h>

#include "content/kit-race/KitRaceScenes.h"
#include "multiplayer/car/MultiplayerCarController.h"
#include "platform/engine/Engine.h"
#include "platform/kit/AssetFolder.h"
#include "platform/kit/KitSettings.h"
#include "platform/kit/TemplateLibrary.h"
#include "platform/kit/WorldLoading.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/rooms/views/NetworkViewComponent.h"
#include "race/GameController.h"
#include "race/RoomRace.h"

namespace multiplayer {
namespace {

TEST(NetworkedCarSetUp, RemovesItselfWhereItTakesNoPart) {
  struct Case {
    const char* what;
    bool handedOver;
    bool withView;
    bool viewRemoved;
    bool errorLogged;
  };
  const Case cases[] = {
      {"a scene opened directly", false, true, true, false},
      {"a single-player race", true, true, true, false},
      {"a car without a network view", true, false, false, true},
  };
  for (const Case& c : cases) {
    // The handed-over car and track and the current room live outside the engine, so they are
    // reset on each pass. Otherwise the first case could start with a choice left by an earlier
    // test.
    kit::WorldLoading::clear();
    race::setCurrentRoom(nullptr);
    const kit::KitSettings& settings = kit::KitSettings::loadFile(kit::assetFolder() / "Settings.json");
    engine::Engine engine(engine::EngineOptions{5, {}, "1.0", false});
    physics::PhysicsWorld world(engine);
    kitrace::registerKitRaceScenes(engine.scenes(), 1, kit::assetFolder());
    // Only a car and a track are handed over. The multiplayer flag stays unset, which is what
    // makes this a single-player race.
    if (c.handedOver) {
      kit::WorldLoading::setPlayerCar(settings.findCar("Sparrow"));
      kit::WorldLoading::setLoadingTrack(settings.findTrack("HarbourLoop"));
    }
    engine.scenes().loadScene("harbour-loop");
    engine.step(1.0f / 60.0f);
    ASSERT_TRUE(race::GameController::InGameScene()) << c.what;

    engine::SceneObject& car = engine.instantiate(*kit::TemplateLibrary::find("Sparrow"), {}, {});
    // The view goes on before the controller, so that it is already there when the controller sets
    // itself up. The step below gives that set-up time to run and the removals time to take
    // effect.
    if (c.withView) car.addComponent<rooms::views::NetworkViewComponent>();
    car.addComponent<MultiplayerCarController>();
    engine.step(1.0f / 60.0f);

    EXPECT_EQ(car.getComponent<MultiplayerCarController>(), nullptr) << c.what;
    // Asking for withView first keeps the third case false: a view that was never added must not
    // count as removed.
    EXPECT_EQ(c.withView && car.getComponent<rooms::views::NetworkViewComponent>() == nullptr, c.viewRemoved) << c.what;
    EXPECT_EQ(engine.log().capture().contains(engine::LogLevel::Error, "has no network view"), c.errorLogged) << c.what;
    engine.shutdown();
  }
  kit::WorldLoading::clear();
}

}  // namespace
}  // namespace multiplayer
