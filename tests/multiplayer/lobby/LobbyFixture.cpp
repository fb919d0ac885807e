#include "LobbyFixture.h"

#include "content/menus/MenuTemplates.h"

namespace multiplayer::test {
namespace {

const engine::SceneObject* noTemplates(engine::Engine&, const std::string&) { return nullptr; }

}  // namespace

Device& LobbyFixture::other(const std::string& nickname) {
  Device& device = harness.addDevice(nickname, noTemplates);
  device.client->connect();
  EXPECT_TRUE(stepUntil([&] { return device.client->isConnectedAndReady(); }));
  return device;
}

Device& LobbyFixture::game(const std::string& nickname) {
  EXPECT_TRUE(harness.error().empty()) << harness.error();
  gameDevice_ = &harness.addDevice(nickname, noTemplates);
  menucontent::registerMenuTemplates();
  return *gameDevice_;
}

}  // namespace multiplayer::test
