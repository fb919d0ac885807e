#pragma once
// A room race on a real room server: this device runs the game (a kit race scene with its race
// controller, the online session, networked cars) and the other players are devices of their own
// whose "Sparrow" is a bare network object streaming the car's state from a script.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "multiplayer/car/MultiplayerCarController.h"
#include "multiplayer/protocol/CarState.h"
#include "multiplayer/session/OnlineSession.h"
#include "platform/engine/Engine.h"
#include "platform/kit/CarController.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/rooms/views/NetworkViewComponent.h"
#include "platform/rooms/views/StreamObserver.h"
#include "race/GameController.h"
#include "tests/rooms-harness/RoomsHarness.h"

namespace multiplayer::test {

using rooms::test::Device;

// Another player's car as its device knows it: the owner's copy sends what `drive` says, every
// other copy keeps what it reads.
struct RemoteCar final : engine::Component, rooms::views::StreamObserver {
  std::function<CarState()> drive;
  std::vector<std::pair<CarState, rooms::StreamInfo>> received;
  void writeStream(rooms::StreamWriter& stream) override {
    if (drive) drive().write(stream);
  }
  void readStream(rooms::StreamReader& stream, const rooms::StreamInfo& info) override {
    if (auto state = CarState::read(stream)) received.emplace_back(*state, info);
  }
};

// Other players' devices make their "Sparrow" from this: a bare network object with a RemoteCar.
rooms::views::NetworkObjects::TemplateFinder bareCarTemplates();

// Events and remote calls a device was told of, in order.
struct Heard : rooms::RoomListener {
  std::vector<std::pair<std::uint8_t, int>> events;  // code, sender
  std::vector<rooms::Player> left;
  void onEvent(std::uint8_t code, int sender, const rooms::Arguments&) override { events.emplace_back(code, sender); }
  void onPlayerLeft(const rooms::Player& player) override { left.push_back(player); }
};

class RoomRaceFixture : public ::testing::Test {
 protected:
  static constexpr const char* Room = "race";

  // Other players' devices go first: the game's engine must be the newest.
  void SetUp() override;
  void TearDown() override;

  Device& remote(const std::string& nickname);
  // Makes the game's device (once every remote device exists) and brings it into the room.
  void enterGame();
  // Hands a room race over and loads the track through the loading screen; returns once the local
  // car is on the grid and registered.
  void startRace(const std::string& track = "HarbourLoop", const std::string& car = "Sparrow");

  // Ann in the room, then this player, the race started (the cars still held) and ann's car,
  // standing on the first slot, known here.
  struct Ann {
    Device& device;
    RemoteCar& car;
    MultiplayerCarController& copy;
  };
  Ann raceWithAnn(const std::string& track = "HarbourLoop");

  void step() { harness.step(); }
  bool stepUntil(const std::function<bool()>& done, int maxSteps = 3000) { return harness.stepUntil(done, maxSteps); }
  void stepSeconds(float seconds);

  int gameActor() const;
  race::GameController& controller() const;
  kit::CarController& localCar() const;
  // The game's copy of another player's network object; null until it is there.
  MultiplayerCarController* copyOn(int viewId) const;
  // A remote device's copy of the game's local car.
  RemoteCar* remoteCopyOfLocalCar(const Device& device) const;
  // A remote device's own car at a place, with its state scripted by `drive`.
  RemoteCar& remoteCar(Device& device, glm::vec3 position, std::function<CarState()> drive);
  static int viewIdOf(const engine::Component& component);

  rooms::test::RoomsHarness harness;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<physics::PhysicsWorld> world_;
  std::unique_ptr<OnlineSession> online_;
  Heard gameHeard_;
};

}  // namespace multiplayer::test
