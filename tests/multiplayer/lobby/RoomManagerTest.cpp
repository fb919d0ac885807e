#include <string>
#include <vector>

#include "LobbyFixture.h"
#include "multiplayer/lobby/RoomManager.h"
#include "platform/rooms/views/NetworkViewComponent.h"

namespace multiplayer::test {
namespace {

class RoomManagerTest : public LobbyFixture {
 protected:
  // The instance is static and would carry over into the next test, whose engine is a new one.
  void TearDown() override { RoomManager::Instance = nullptr; }

  // The view ids of the player managers on a device, its own and the others' copies.
  static std::vector<int> playerManagers(const Device& device) {
    std::vector<int> ids;
    for (auto* view : device.objects->views()) {
      // rfind at position 0 tests for a prefix, so names with "(Clone)" after the template's name
      // match too.
      if (view->sceneObject().name().rfind(RoomManager::playerManagerTemplate, 0) == 0) ids.push_back(view->viewId());
    }
    return ids;
  }
};

TEST_F(RoomManagerTest, OneManagerLivesOnAndMakesThePlayerManagerEachTimeARoomRaceLoads) {
  knowTemplate(RoomManager::playerManagerTemplate);
  Device& ann = other("ann");
  Device& me = game();
  for (engine::Engine* e : {ann.engine.get(), &engine()}) {
    e->scenes().registerScene(1, "LoginScreen", [](engine::Scene&) {});
    e->scenes().registerScene(2, "Other", [](engine::Scene&) {});
    e->scenes().registerScene(7, "GamePlay", [](engine::Scene&) {});
  }
  RoomManager& first = engine().createObject("RoomManager").addComponent<RoomManager>();
  // Outside a room a race scene makes nothing (nor does any other scene).
  engine().scenes().loadScene(7);
  step();
  EXPECT_EQ(engine().find(std::string(RoomManager::playerManagerTemplate) + "(Clone)"), nullptr);

  ASSERT_TRUE(harness.enterRoom(ann, "room"));
  ASSERT_TRUE(harness.enterRoom(me, "room"));

  EXPECT_EQ(RoomManager::Instance.get(), &first);
  engine().scenes().loadScene(2);
  step();
  ASSERT_TRUE(RoomManager::Instance);
  EXPECT_EQ(RoomManager::Instance.get(), &first);

  // The later scene's own manager goes at once.
  engine::SceneObject& second = engine().createObject("RoomManager");
  second.addComponent<RoomManager>();
  EXPECT_TRUE(second.isDestroyed());
  EXPECT_EQ(RoomManager::Instance.get(), &first);

  // Each load makes a new one; the one before went with its scene.
  std::vector<int> before;
  for (int load = 1; load <= 2; ++load) {
    SCOPED_TRACE(load);
    engine().scenes().loadScene(7);
    ASSERT_TRUE(stepUntil([&] { return playerManagers(me).size() == 1 && playerManagers(me) != before; }));
    ASSERT_TRUE(stepUntil([&] { return playerManagers(ann) == playerManagers(me); }));
    before = playerManagers(me);
    engine::SceneObject* made = engine().find(std::string(RoomManager::playerManagerTemplate) + "(Clone)");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->transform().position(), glm::vec3(0.0f));
  }
  // The sign-in scene (build index 1) is no race: the last one goes with its scene, none comes.
  engine().scenes().loadScene(1);
  ASSERT_TRUE(stepUntil([&] { return playerManagers(ann).empty(); }));
  EXPECT_TRUE(playerManagers(me).empty());
}

}  // namespace
}  // namespace multiplayer::test
