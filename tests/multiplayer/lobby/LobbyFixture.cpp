/*
 * Makes the devices for the lobby tests and gives each a finder that turns known template names
 * into bare objects.
 */
#include "LobbyFixture.h"

#include <algorithm>

#include "content/menus/MenuTemplates.h"

namespace multiplayer::test {
rooms::views::NetworkObjects::TemplateFinder LobbyFixture::finder() {
  return [this](engine::Engine& engine, const std::string& name) -> const engine::SceneObject* {
    // A null result marks a name that knowTemplate was not given.
    if (std::find(templateNames_.begin(), templateNames_.end(), name) == templateNames_.end()) return nullptr;
    // The store keeps templates for good: make each one once per engine.
    engine::SceneObject*& made = templates_[{&engine, name}];
    if (made == nullptr) made = &engine.createTemplate(name);
    return made;
  };
}

Device& LobbyFixture::other(const std::string& nickname) {
  Device& device = harness.addDevice(nickname, finder());
  device.client->connect();
  EXPECT_TRUE(stepUntil([&] { return device.client->isConnectedAndReady(); }));
  return device;
}

Device& LobbyFixture::game(const std::string& nickname) {
  EXPECT_TRUE(harness.error().empty()) << harness.error();
  // From here engine() and client() work; calling them earlier would go through a null pointer.
  gameDevice_ = &harness.addDevice(nickname, finder());
  menucontent::registerMenuTemplates();
  return *gameDevice_;
}

}  // namespace multiplayer::test
