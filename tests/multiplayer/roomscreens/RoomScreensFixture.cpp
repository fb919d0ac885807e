/*
 * Prepares the room-screen tests: it loads a small settings asset from JSON text, clears what the
 * world loader holds, adds devices to the harness and builds widgets for the screens to use.
 * SetUp() runs before each test. A test then calls other() for the other players, game() for its
 * own device, and only after that the widget helpers, because they reach the engine through
 * gameDevice_, which is null until game() has run.
 */
#include "RoomScreensFixture.h"

#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Sprite.h"
#include "platform/engine/ui/Text.h"
#include "platform/kit/KitSettings.h"
#include "platform/kit/WorldLoading.h"

namespace multiplayer::test {
namespace {

// Harbour is at index 1 of the full track list but at index 0 of the online one, so a screen that
// mixes up the two lists gives a different track.
constexpr const char* settingsJson = R"({
  "Cars": [
    {"Caption": "Viper", "RaceTemplate": "TestRaceCar", "AvailableColors": [{"Color": [1, 1, 0, 1]}, {"Color": [0, 1, 1, 1]}]},
    {"Caption": "Badger", "RaceTemplate": "TestRaceCar", "AvailableColors": [{"Color": [1, 1, 1, 1]}]}],
  "Regimes": [{"Name": "Race", "Caption": "Circuit", "SceneName": "RaceRegime", "Icon": "race-icon",
               "AvailableCars": ["Viper", "Badger"]},
              {"Name": "Drift", "Kind": "Drift", "Caption": "Drift", "SceneName": "DriftRegime", "Icon": "drift-icon",
               "AvailableCars": ["Viper", "Badger"]}],
  "Tracks": [{"Name": "Dunes", "DisplayName": "Dune Run", "SceneName": "DunesScene", "Regime": "Race", "Icon": "dunes"},
             {"Name": "Harbour", "DisplayName": "Harbour Loop", "SceneName": "HarbourScene", "Regime": "Race",
              "Icon": "harbour"},
             {"Name": "Quarry", "DisplayName": "Quarry Esses", "SceneName": "QuarryScene", "Regime": "Drift",
              "Icon": "quarry"}],
  "GameSettings": {"DefaultRegime": "Race", "RaceRegime": "Race", "DriftRegime": "Drift",
                   "Tracks": ["Dunes", "Harbour", "Quarry"]},
  "MultiplayerSettings": {
    "Servers": [{"ServerCaption": "Local", "ServerToken": "test"}, {"ServerCaption": "Far", "ServerToken": "far"}],
    "BadPingSprite": "ping-bad", "MediumPingSprite": "ping-medium", "GoodPingSprite": "ping-good",
    "VeryGoodPingSprite": "ping-very-good",
    "AvailableCarsForMultiplayer": ["Viper", "Badger"],
    "AvailableTracksForMultiplayer": ["Harbour", "Quarry"]}})";

}  // namespace

// A failed ASSERT in SetUp() makes GoogleTest skip the test body, so no test goes on with a
// harness that reported an error.
void RoomScreensFixture::SetUp() {
  ASSERT_TRUE(harness.error().empty()) << harness.error();
  kit::KitSettings::loadText(settingsJson);
  kit::WorldLoading::clear();
}

// connect() alone is not enough: the harness has to be stepped until the client is ready, for at
// most 3000 steps. A timeout marks the test as failed but still returns the device.
Device& RoomScreensFixture::other(const std::string& nickname) {
  Device& device = harness.addDevice(nickname, {});
  device.client->connect();
  EXPECT_TRUE(stepUntil([&] { return device.client->isConnectedAndReady(); }));
  return device;
}

// Unlike other(), this does not connect the client, so the test decides when that happens. A
// second call would point engine() and client() at the newer device.
Device& RoomScreensFixture::game(const std::string& nickname) {
  gameDevice_ = &harness.addDevice(nickname, {});
  return *gameDevice_;
}

engine::ui::Button& RoomScreensFixture::button(engine::SceneObject& parent, const std::string& name) {
  return engine().createObject(name, &parent.transform()).addComponent<engine::ui::Button>();
}

engine::ui::Text& RoomScreensFixture::text(engine::SceneObject& parent, const std::string& name) {
  return engine().createObject(name, &parent.transform()).addComponent<engine::ui::Text>();
}

engine::ui::Image& RoomScreensFixture::image(engine::SceneObject& parent, const std::string& name) {
  return engine().createObject(name, &parent.transform()).addComponent<engine::ui::Image>();
}

// An image without a sprite gives an empty string, so a test can compare names without a null
// check.
std::string RoomScreensFixture::spriteOf(const engine::ui::Image& image) {
  return image.sprite() ? image.sprite()->name() : std::string();
}

}  // namespace multiplayer::test
