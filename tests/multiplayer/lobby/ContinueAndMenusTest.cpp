/*
 * Drives two lobby components and reads the result from the room client or the menus. The continue
 * button runs on a device that is already in a room: each case stores a track number, calls the
 * handler and compares the level the room then reports. The menu manager needs no network, only a
 * bare engine with four inactive menus. Both parts run sequences on one object, so an expectation
 * can depend on the calls before it.
 */
#include <string>
#include <vector>

#include "LobbyFixture.h"
#include "foundation/Menu.h"
#include "foundation/PreferenceKeys.h"
#include "multiplayer/lobby/LeaderbordContinuse.h"
#include "multiplayer/lobby/MenuManagerOnline.h"

namespace multiplayer::test {
namespace {

class LeaderbordContinuseTest : public LobbyFixture {};

TEST_F(LeaderbordContinuseTest, TheNextTrackNumberPicksTheSceneTheRoomLoads) {
  Device& me = game();
  ASSERT_TRUE(harness.enterRoom(me, "results"));
  auto& button = engine().createObject("Continue").addComponent<LeaderbordContinuse>();
  struct Case {
    // The handler works with one more than this: stored 6 gives Count 7 and level GamePlay7.
    int stored;
    const char* level;  // the room's level afterwards
  };
  // After Baltimore's seventh and eighth tracks (stored 6 and 7) the room races them again, by
  // name; numbers without a scene leave the room's level as it was.
  for (const Case& c : {Case{-1, "GamePlay"}, Case{0, "track"}, Case{5, "track"}, Case{6, "GamePlay7"},
                        Case{-2, "GamePlay7"}, Case{7, "GamePlay8"}, Case{8, "GamePlay8"}, Case{-1, "GamePlay"}}) {
    SCOPED_TRACE(c.stored);
    engine().preferences().setInt(foundation::keys::Count, c.stored);
    button.OnContinuse();
    EXPECT_EQ(button.Count, c.stored + 1);
    // The sum stays in the button; the stored number must not move, or a second press would skip a
    // track.
    EXPECT_EQ(engine().preferences().getInt(foundation::keys::Count), c.stored);
    EXPECT_TRUE(logged(engine::LogLevel::Info, "Count::" + std::to_string(c.stored + 1)));
    // The level carries over between cases: stored -2 gives -1, which has no scene, so GamePlay7
    // from the case before must still stand.
    EXPECT_EQ(client().currentRoom()->level, c.level);
  }
}

// Four menus, two of them named "room".
class MenuManagerOnlineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& manager = engine.createObject("Menus").addComponent<MenuManagerOnline>();
    for (const char* name : {"title", "room", "loading", "room"}) {
      engine::SceneObject& object = engine.createObject(name);
      object.setActive(false);
      auto& menu = object.addComponent<foundation::Menu>();
      menu.menuName = name;
      manager.menus.push_back(menu);
    }
    menus = &manager;
  }

  std::vector<bool> shown() const {
    std::vector<bool> open;
    // A menu counts as shown only if its flag and its object agree.
    for (const auto& menu : menus->menus) open.push_back(menu->open && menu->sceneObject().activeSelf());
    return open;
  }

  engine::Engine engine{engine::EngineOptions{5, {}, "1.0", false}};
  MenuManagerOnline* menus = nullptr;
};

TEST_F(MenuManagerOnlineTest, ByNameOpensEveryMenuOfTheNameAndClosesTheRest) {
  EXPECT_EQ(MenuManagerOnline::Instance.get(), menus);
  menus->OpenMenu("title");
  EXPECT_EQ(shown(), (std::vector<bool>{true, false, false, false}));
  menus->OpenMenu("room");
  EXPECT_EQ(shown(), (std::vector<bool>{false, true, false, true}));
  // An unknown name opens nothing but still closes the menus that were open.
  menus->OpenMenu("nothing");
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, false}));
}

TEST_F(MenuManagerOnlineTest, ByMenuOpensThatOneAloneAndCloseClosesIt) {
  menus->OpenMenu("room");
  // Opening by reference must close both "room" menus left open by the call above.
  menus->OpenMenu(*menus->menus[2]);
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, true, false}));
  menus->CloseMenu(*menus->menus[2]);
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, false}));
}

}  // namespace
}  // namespace multiplayer::test
