#pragma once
// Lobby behaviours on a real room server: other players are bare devices (a room client each),
// and the game's device, made last so that its engine is the current one, carries the menus.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "multiplayer/lobby/RoomPanels.h"
#include "platform/rooms/client/RoomListener.h"
#include "tests/rooms-harness/RoomsHarness.h"

namespace multiplayer::test {

using rooms::test::Device;

// The room list as the window sees it: the updates it was handed and the random rooms it was asked for.
struct FakeRoomList final : RoomListPanel {
  std::vector<std::vector<rooms::RoomInfo>> updates;
  int randomRoomsAsked = 0;
  void OnRoomListUpdate(const std::vector<rooms::RoomInfo>& rooms) override { updates.push_back(rooms); }
  void CreateRandomRoom() override { ++randomRoomsAsked; }
};

// A room screen that counts how often its rows were cleared.
struct FakeRoomScreen final : RoomScreenPanel {
  int cleared = 0;
  void RemoveAllPlayers() override { ++cleared; }
};

// The disconnections a device heard of, in order.
struct Heard final : rooms::RoomListener {
  std::vector<rooms::DisconnectCause> disconnects;
  void onDisconnected(const rooms::DisconnectCause& cause) override { disconnects.push_back(cause); }
};

class LobbyFixture : public ::testing::Test {
 protected:
  // A bare device of another player, connected.
  Device& other(const std::string& nickname);
  // The game's device: an engine with the menu templates; every other device must exist already.
  Device& game(const std::string& nickname = "me");
  // Network templates every device made from now on knows: a bare object of each name.
  void knowTemplate(const std::string& name) { templateNames_.push_back(name); }
  engine::Engine& engine() const { return *gameDevice_->engine; }
  rooms::RoomClient& client() const { return *gameDevice_->client; }
  template <class... Args>
  bool logged(Args&&... args) const {
    return engine().log().capture().contains(std::forward<Args>(args)...);
  }

  void step() { harness.step(); }
  void steps(int count) { harness.steps(count); }
  bool stepUntil(const std::function<bool()>& done, int maxSteps = 3000) { return harness.stepUntil(done, maxSteps); }

  rooms::test::RoomsHarness harness;

 private:
  rooms::views::NetworkObjects::TemplateFinder finder();

  Device* gameDevice_ = nullptr;
  std::vector<std::string> templateNames_;
  std::map<std::pair<const engine::Engine*, std::string>, engine::SceneObject*> templates_;
};

}  // namespace multiplayer::test
