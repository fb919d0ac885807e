#pragma once
// The room screens on a real room server: other players are bare devices (a room client each),
// and the game's device, made last so that its engine is the current one, carries the screens. A
// small settings asset gives the online tracks "Harbour" (race regime) and "Quarry" (drift regime)
// behind the full track list "Dunes", "Harbour", "Quarry", the online cars "Viper" (two colours)
// and "Badger", and the regions "Local" (the harness's) and "Far".
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/engine/Engine.h"
#include "tests/rooms-harness/RoomsHarness.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace multiplayer::test {

using rooms::test::Device;

class RoomScreensFixture : public ::testing::Test {
 protected:
  void SetUp() override;

  // A bare device of another player, connected.
  Device& other(const std::string& nickname);
  // The game's device; every other device must exist already.
  Device& game(const std::string& nickname = "me");
  engine::Engine& engine() const { return *gameDevice_->engine; }
  rooms::RoomClient& client() const { return *gameDevice_->client; }

  // Widgets on new objects under parent.
  engine::ui::Button& button(engine::SceneObject& parent, const std::string& name);
  engine::ui::Text& text(engine::SceneObject& parent, const std::string& name);
  engine::ui::Image& image(engine::SceneObject& parent, const std::string& name);
  static std::string spriteOf(const engine::ui::Image& image);

  void steps(int count) { harness.steps(count); }
  bool stepUntil(const std::function<bool()>& done, int maxSteps = 3000) { return harness.stepUntil(done, maxSteps); }

  rooms::test::RoomsHarness harness;

 private:
  Device* gameDevice_ = nullptr;
};

}  // namespace multiplayer::test
