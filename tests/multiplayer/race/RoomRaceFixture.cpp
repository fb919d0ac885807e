/*
 * Puts one full game device and any number of scripted devices into the same room and brings them
 * to a running race. Remote devices are made first, then enterGame builds the engine, physics
 * world and online session and joins the room, and startRace hands over the track and car and
 * waits for the local car. From enterGame on, the harness steps the game's engine together with
 * everything else, so stepping the harness moves all sides at once. raceWithAnn runs this whole
 * sequence and returns once both cars are known on both sides.
 */
#include "tests/multiplayer/race/RoomRaceFixture.h"

#include "content/kit-race/KitRaceScenes.h"
#include "platform/kit/AssetFolder.h"
#include "platform/kit/KitSettings.h"
#include "platform/kit/LoadingScreen.h"
#include "platform/kit/WorldLoading.h"
#include "platform/rooms/client/RoomClient.h"
#include "platform/rooms/views/NetworkObjects.h"
#include "race/RoomRace.h"

namespace multiplayer::test {

// The finder makes its template on the first request and returns the same one afterwards. The
// pointer is shared so that copies of the finder agree on it; each call of this function starts a
// new one, so every device keeps a template from its own engine.
rooms::views::NetworkObjects::TemplateFinder bareCarTemplates() {
  auto made = std::make_shared<engine::SceneObject*>(nullptr);
  return [made](engine::Engine& engine, const std::string& name) -> const engine::SceneObject* {
    if (name != "Sparrow") return nullptr;
    if (*made) return *made;
    engine::SceneObject& root = engine.createTemplate(name);
    auto& view = root.addComponent<rooms::views::NetworkViewComponent>();
    // Observing the RemoteCar is what ties it to the network: its writeStream and readStream are
    // called through the view.
    view.observed.emplace_back(&root.addComponent<RemoteCar>());
    *made = &root;
    return &root;
  };
}

void RoomRaceFixture::SetUp() {
  ASSERT_TRUE(harness.error().empty()) << harness.error();
  // The handover and the current room are static state that outlives a test, so a previous race
  // must not leak into this one.
  kit::WorldLoading::clear();
  race::setCurrentRoom(nullptr);
  kit::KitSettings::loadFile(kit::assetFolder() / "Settings.json");
}

// The order matters. The engine shuts down while the session and world still exist, the listener
// is removed while its client is alive, and the engine is destroyed last because both were built
// on it. The null checks cover tests that ended before enterGame.
void RoomRaceFixture::TearDown() {
  if (engine_) engine_->shutdown();
  if (online_) online_->client().removeListener(&gameHeard_);
  online_.reset();
  world_.reset();
  engine_.reset();
  kit::WorldLoading::clear();
}

Device& RoomRaceFixture::remote(const std::string& nickname) {
  // An ASSERT cannot be used in a function that returns a value, so a late call is recorded as a
  // failure and the device is still made.
  EXPECT_FALSE(engine_) << "remote devices must be made before the game's";
  return harness.addDevice(nickname, bareCarTemplates());
}

void RoomRaceFixture::enterGame() {
  engine_ = std::make_unique<engine::Engine>(engine::EngineOptions{7, {}, "1.0", false});
  // Registered before connecting, so the waits below advance the game as well as the server.
  harness.alsoStep([this] { engine_->step(rooms::test::RoomsHarness::FrameSeconds); });
  world_ = std::make_unique<physics::PhysicsWorld>(*engine_);
  kitrace::registerKitRaceScenes(engine_->scenes(), 1, kit::assetFolder());
  OnlineSessionOptions options;
  options.client = harness.clientSettings("me");
  options.clock = harness.clock();
  online_ = std::make_unique<OnlineSession>(*engine_, std::move(options));
  rooms::RoomClient& client = online_->client();
  client.addListener(&gameHeard_);
  client.setNickname("me");
  ASSERT_TRUE(client.connect());
  ASSERT_TRUE(stepUntil([&] { return client.isConnectedAndReady(); }));
  ASSERT_TRUE(client.joinRoom(Room));
  ASSERT_TRUE(stepUntil([&] { return client.inRoom(); }));
  harness.steps(5);
}

void RoomRaceFixture::startRace(const std::string& track, const std::string& car) {
  const kit::KitSettings& settings = kit::KitSettings::get();
  // The whole handover is written before loadTrack, so it is in place when the race scene starts.
  // The track and car names must exist in the settings; the track is dereferenced below.
  kit::WorldLoading::setMultiplayer(true);
  kit::WorldLoading::setPlayerCar(settings.findCar(car));
  kit::WorldLoading::setLoadingTrack(settings.findTrack(track));
  ASSERT_TRUE(kit::LoadingScreen::instance().loadTrack(*settings.findTrack(track)));
  ASSERT_TRUE(stepUntil([] { return race::GameController::PlayerCar() != nullptr; }));
}

RoomRaceFixture::Ann RoomRaceFixture::raceWithAnn(const std::string& track) {
  Device& ann = remote("ann");
  if (!harness.enterRoom(ann, Room)) throw std::runtime_error("ann did not get into the room");
  enterGame();
  startRace(track);
  RemoteCar& car = remoteCar(ann, controller().CarPositions.at(0)->position(), [] { return CarState{}; });
  // Waits for both directions: ann's car copied here, and the local car copied on her device. That
  // makes the dereference in the return statement valid.
  if (!stepUntil([&] { return copyOn(viewIdOf(car)) && remoteCopyOfLocalCar(ann); })) {
    throw std::runtime_error("the cars did not reach the other player");
  }
  step();  // the copy starts
  return {ann, car, *copyOn(viewIdOf(car))};
}

void RoomRaceFixture::stepSeconds(float seconds) {
  // The cast drops any part of a frame, so a time shorter than one frame steps nothing.
  for (int i = 0; i < static_cast<int>(seconds / rooms::test::RoomsHarness::FrameSeconds); ++i) step();
}

int RoomRaceFixture::gameActor() const {
  const rooms::Player* local = online_->client().localPlayer();
  return local ? local->actorNumber : 0;
}

race::GameController& RoomRaceFixture::controller() const {
  race::GameController* found = race::GameController::Instance.get();
  if (!found) throw std::runtime_error("no race controller");
  return *found;
}

kit::CarController& RoomRaceFixture::localCar() const {
  kit::CarController* car = race::GameController::PlayerCar();
  if (!car) throw std::runtime_error("no local car");
  return *car;
}

// Null covers two cases: no object with this id yet, or one without a MultiplayerCarController.
MultiplayerCarController* RoomRaceFixture::copyOn(int viewId) const {
  rooms::views::NetworkViewComponent* view = online_->objects()->find(viewId);
  return view ? view->getComponent<MultiplayerCarController>() : nullptr;
}

RemoteCar* RoomRaceFixture::remoteCopyOfLocalCar(const Device& device) const {
  // A view id names the same object on every device, so the local car's id finds its copy on the
  // other one.
  const int id = viewIdOf(localCar());
  rooms::views::NetworkViewComponent* view = device.objects->find(id);
  return view ? view->getComponent<RemoteCar>() : nullptr;
}

RemoteCar& RoomRaceFixture::remoteCar(Device& device, glm::vec3 position, std::function<CarState()> drive) {
  engine::SceneObject* made = device.objects->instantiate("Sparrow", position, {});
  if (!made) throw std::runtime_error(device.nickname + " could not make its car");
  auto& car = *made->getComponent<RemoteCar>();
  // Set only after the object exists; until then `drive` is empty and writeStream sends no state.
  car.drive = std::move(drive);
  return car;
}

int RoomRaceFixture::viewIdOf(const engine::Component& component) {
  auto* view = component.getComponent<rooms::views::NetworkViewComponent>();
  // 0 stands for a component whose object has no network view.
  return view ? view->viewId() : 0;
}

}  // namespace multiplayer::test
