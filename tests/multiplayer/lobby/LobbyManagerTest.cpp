/*
 * Runs the multiplayer window inside the main menu's window stack, on a real room server. Opening
 * the window either connects and joins the lobby or, when the client is already in a room, shows
 * the screen for that kind of room. Fake panels record what the manager passes on, while the
 * window controller and message boxes are the real ones. Tests create the game's device, then the
 * menu, and then act through the window stack, the room client or the static connect call,
 * stepping until the effect arrives.
 */
#include <functional>
#include <string>

#include "LobbyFixture.h"
#include "menus/MessageBox.h"
#include "menus/WindowsController.h"
#include "menus/WindowWithShowHideAnimators.h"
#include "multiplayer/lobby/CheckRoomInMainMenu.h"
#include "multiplayer/lobby/LobbyManager.h"
#include "multiplayer/protocol/RoomOptionsFor.h"
#include "platform/kit/PlayerProfile.h"
#include "tests/rooms-harness/TestTickets.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "servers/rooms/RoomServer.h"

namespace multiplayer::test {
namespace {

using menus::MessageBox;

// The main menu: the window stack with a main window, and the multiplayer window (closed) over
// the room list and the two room screens.
class LobbyManagerTest : public LobbyFixture {
 protected:
  // Builds the window closed, so a test can still enter a room or set the profile before the lobby
  // manager first opens. The three panels are children of the window and are handed to the manager
  // as its holders.
  void makeMenu() {
    engine::Engine& e = engine();
    engine::SceneObject& main = e.createObject("Main");
    main.setActive(false);
    auto& mainWindow = main.addComponent<menus::WindowWithShowHideAnimators>();
    engine::SceneObject& windows = e.createObject("Windows");
    auto& controller = windows.addComponent<menus::WindowsController>();
    controller.MainWindow = mainWindow;
    windows_ = &controller;

    engine::SceneObject& window = e.createObject("Multiplayer");
    window.setActive(false);
    lobby_ = &window.addComponent<LobbyManager>();
    list_ = &e.createObject("RoomList", &window.transform()).addComponent<FakeRoomList>();
    room_ = &e.createObject("Room", &window.transform()).addComponent<FakeRoomScreen>();
    randomRoom_ = &e.createObject("RandomRoom", &window.transform()).addComponent<FakeRoomScreen>();
    lobby_->RoomListHolder = *list_;
    lobby_->InRoomHolder = *room_;
    lobby_->InRandomRoomHolder = *randomRoom_;
    // Lets the window controller start before a test opens anything through it.
    steps(2);
  }

  void openLobby() {
    windows_->OpenWindow(*lobby_);
    steps(2);
  }

  // Which of the three screens shows: "list", "room", "random" or "" (none or several).
  std::string shownScreen() const {
    const bool list = list_->sceneObject().activeSelf();
    const bool room = room_->sceneObject().activeSelf();
    const bool random = randomRoom_->sceneObject().activeSelf();
    // The flags add up as numbers, so no screen (0) and overlapping screens (2 or 3) both give an
    // empty name, which matches none of the expected ones.
    if (list + room + random != 1) return "";
    return list ? "list" : room ? "room" : "random";
  }

  int boxCount() const {
    int count = 0;
    // An instantiated object carries the template's name with "(Clone)" added, so this counts
    // boxes really made, not just the active one.
    for (engine::SceneObject* object : engine().objects()) count += object->name() == "MessageBox(Clone)";
    return count;
  }

  menus::WindowsController* windows_ = nullptr;
  LobbyManager* lobby_ = nullptr;
  FakeRoomList* list_ = nullptr;
  FakeRoomScreen* room_ = nullptr;
  FakeRoomScreen* randomRoom_ = nullptr;
};

TEST_F(LobbyManagerTest, OutsideARoomItConnectsAsTheProfileJoinsTheLobbyAndFeedsTheRoomList) {
  Device& ann = other("ann");
  game("Player 7");
  // Differs from the device's own nickname, so finding it on the client later proves that it came
  // from the profile.
  kit::PlayerProfile::setNickname("Speedy");
  makeMenu();
  openLobby();

  ASSERT_TRUE(stepUntil([&] { return client().inLobby(); }));
  EXPECT_EQ(client().nickname(), "Speedy");
  EXPECT_EQ(shownScreen(), "list");
  EXPECT_TRUE(logged("Connected to master"));
  EXPECT_TRUE(logged("On joined lobby"));

  ASSERT_TRUE(ann.client->createRoom("annsroom", normalRoomOptions("ann", "HarbourLoop", 4)));
  // Searches all updates so far, because the room may be in any of them and not just in the
  // latest.
  ASSERT_TRUE(stepUntil([&] {
    for (const auto& update : list_->updates) {
      for (const rooms::RoomInfo& entry : update) {
        if (entry.name == "annsroom") return true;
      }
    }
    return false;
  }));

  // Hidden, the room list is told nothing.
  list_->sceneObject().setActive(false);
  const std::size_t heard = list_->updates.size();
  ASSERT_TRUE(ann.client->leaveRoom(false));
  // ann's empty room disappears, which would normally bring an update; the steps leave time for it
  // to arrive and be held back.
  steps(60);
  EXPECT_EQ(list_->updates.size(), heard);
}

TEST_F(LobbyManagerTest, EnteringWhileInARoomShowsThatRoomsScreenAndLeavingShowsTheListAgain) {
  Device& me = game();
  makeMenu();
  struct Case {
    const char* room;
    rooms::RoomOptions options;
    const char* screen;
  };
  // Expected running total over both cases, since they share one screen object and its counter is
  // not reset.
  int cleared = 0;
  for (const Case& c : {Case{"normal", normalRoomOptions("me", "HarbourLoop", 4), "room"},
                        Case{"random", randomRoomOptions(4), "random"}}) {
    SCOPED_TRACE(c.room);
    ASSERT_TRUE(harness.enterRoom(me, c.room, c.options));
    openLobby();
    EXPECT_EQ(shownScreen(), c.screen);

    ASSERT_TRUE(client().leaveRoom(false));
    // Leaving is complete only after the server's answer, so the list is checked after this wait
    // and two more steps.
    ASSERT_TRUE(stepUntil([&] { return !client().inRoom(); }));
    steps(2);
    EXPECT_EQ(shownScreen(), "list");
    // The normal room's screen forgets its rows whichever room was left.
    EXPECT_EQ(room_->cleared, ++cleared);
    EXPECT_TRUE(logged("On left room"));
  }
}

TEST_F(LobbyManagerTest, BackInARoomAsksOnceAndYesLeavesTheRoom) {
  Device& me = game();
  makeMenu();
  ASSERT_TRUE(harness.enterRoom(me, "r1", normalRoomOptions("me", "HarbourLoop", 4)));
  openLobby();

  windows_->OnBack(false);
  // The second back comes while the question is still open and must not stack another box; the
  // count below checks that there is one.
  windows_->OnBack(false);
  ASSERT_TRUE(MessageBox::HasActiveMessageBox());
  MessageBox& box = *MessageBox::ActiveMessageBox();
  EXPECT_EQ(boxCount(), 1);
  EXPECT_EQ(box.MessageText->text(), "leave the room?");
  EXPECT_EQ(box.ApplyButtonText->text(), "Yes");
  EXPECT_EQ(box.CancelButtonText->text(), "Cancel");

  box.OnCancel();
  // Gives a wrongly sent leave request time to take effect before the room is checked.
  steps(10);
  EXPECT_TRUE(client().inRoom());
  EXPECT_EQ(windows_->CurrentWindow(), lobby_);

  windows_->OnBack(false);
  ASSERT_TRUE(MessageBox::HasActiveMessageBox());
  MessageBox::ActiveMessageBox()->OnApply();
  ASSERT_TRUE(stepUntil([&] { return !client().inRoom(); }));
  // Yes leaves only the room; the window stays open, and it takes another back to close it.
  EXPECT_EQ(windows_->CurrentWindow(), lobby_);

  // Outside a room back goes back at once.
  windows_->OnBack(false);
  EXPECT_FALSE(MessageBox::HasActiveMessageBox());
  EXPECT_NE(windows_->CurrentWindow(), lobby_);
}

TEST_F(LobbyManagerTest, AFailedRoomOperationIsLoggedAndShownButNoRandomMatchIsNoError) {
  Device& ann = other("ann");
  ASSERT_TRUE(harness.enterRoom(ann, "taken", normalRoomOptions("ann", "HarbourLoop", 4)));
  game();
  makeMenu();
  openLobby();
  ASSERT_TRUE(stepUntil([&] { return client().inLobby(); }));

  struct Case {
    const char* name;
    std::function<bool()> operation;
    const char* line;
  };
  for (const Case& c : {Case{"create", [&] { return client().createRoom("taken", {}); },
                             "Create room failed, error message: "},
                        Case{"join", [&] { return client().joinRoom("nowhere"); }, "Join room failed, error message: "}}) {
    SCOPED_TRACE(c.name);
    engine().log().capture().clear();
    // The call itself succeeds, as the request is merely sent; the refusal arrives later through
    // the server's reply.
    ASSERT_TRUE(c.operation());
    ASSERT_TRUE(stepUntil([] { return MessageBox::HasActiveMessageBox(); }));
    // The box and the log must carry the same text: the logged line is the case's prefix followed
    // by exactly this message.
    const std::string message = MessageBox::ActiveMessageBox()->MessageText->text();
    EXPECT_FALSE(message.empty());
    EXPECT_TRUE(logged(engine::LogLevel::Error, c.line + message));
    // A plain notice has one button, so the cancel button is relabelled and the apply button
    // hidden.
    EXPECT_EQ(MessageBox::ActiveMessageBox()->CancelButtonText->text(), "OK");
    EXPECT_FALSE(MessageBox::ActiveMessageBox()->ApplyButton->sceneObject().activeSelf());
    // Closed before the next case, whose wait for an active box would otherwise be met by this
    // one.
    MessageBox::ActiveMessageBox()->OnCancel();
    steps(2);
  }

  engine().log().capture().clear();
  // The only other room has normal options, so no room matches this filter and the join has to
  // fail.
  ASSERT_TRUE(client().joinRandomRoom({{"rr", true}}, 0));
  steps(60);
  EXPECT_FALSE(MessageBox::HasActiveMessageBox());
  EXPECT_FALSE(logged("Join random room failed"));
  // The room list makes the random room instead; the failures above asked for none.
  EXPECT_EQ(list_->randomRoomsAsked, 1);
}

TEST_F(LobbyManagerTest, BackFromARaceInTheRoomOpensTheRoomScreenAndTheMasterReopensTheRoom) {
  Device& me = game();
  makeMenu();
  ASSERT_TRUE(harness.enterRoom(me, "raced", normalRoomOptions("me", "HarbourLoop", 4)));
  ASSERT_TRUE(client().setRoomOpen(false));
  ASSERT_TRUE(client().setRoomVisible(false));
  // The changes go through the server. Without this wait the last check could pass on the old open
  // and visible values, before the room was ever closed.
  ASSERT_TRUE(stepUntil([&] { return !client().currentRoom()->isOpen && !client().currentRoom()->isVisible; }));

  // The reference is set after the component is added but before the next step, in which the check
  // is expected to run.
  engine().createObject("CheckRoom").addComponent<CheckRoomInMainMenu>().LobbyManager = *lobby_;
  steps(2);
  EXPECT_EQ(windows_->CurrentWindow(), lobby_);
  EXPECT_EQ(shownScreen(), "room");
  ASSERT_TRUE(stepUntil([&] { return client().currentRoom()->isOpen && client().currentRoom()->isVisible; }));
}

TEST_F(LobbyManagerTest, OutsideARoomTheRoomCheckLeavesTheMenuAlone) {
  game();
  makeMenu();
  engine().createObject("CheckRoom").addComponent<CheckRoomInMainMenu>().LobbyManager = *lobby_;
  steps(2);
  EXPECT_NE(windows_->CurrentWindow(), lobby_);
}

TEST_F(LobbyManagerTest, AnotherRegionWhileConnectedDisconnectsAndConnectsThere) {
  rooms::server::ServerConfig config;
  config.region = "second";
  // The second server checks tickets with the same test key, so the tickets the devices use are
  // valid in both regions.
  config.ticketKey = rooms::test::testTicketKeys().publicKey;
  rooms::server::RoomServer second(config, [this] { return harness.nowMs() + 250'000; });
  second.log().setSink([](rooms::server::Level, std::string_view) {});
  // start() returns an error if there is one, so an empty result means the server is running.
  ASSERT_FALSE(second.start().has_value());
  // The second server has no thread of its own here; it answers only because each harness step
  // also services it.
  harness.alsoStep([&] { second.serviceOnce(0); });
  harness.extraRegions.push_back({"second", "127.0.0.1", second.port()});

  game();
  // Chosen before the window opens, so the first connection goes to the harness's own region and
  // the later move is a real change.
  kit::PlayerProfile::setServerToken(rooms::test::RoomsHarness::Region);
  Heard heard;
  client().addListener(&heard);
  makeMenu();
  openLobby();
  ASSERT_TRUE(stepUntil([&] { return client().inLobby(); }));
  EXPECT_EQ(client().currentRegion(), rooms::test::RoomsHarness::Region);

  kit::PlayerProfile::setServerToken("second");
  LobbyManager::ConnectToServer();
  // Right after the call the client may still be in the first lobby, so the region has to be part
  // of the condition.
  ASSERT_TRUE(stepUntil([&] { return client().inLobby() && client().currentRegion() == "second"; }));
  // One disconnection, asked for by the client, shows a deliberate move and not a lost connection
  // or repeated attempts.
  ASSERT_EQ(heard.disconnects.size(), 1u);
  EXPECT_EQ(heard.disconnects[0].reason, rooms::DisconnectReason::ClientRequest);
  // The listener is a local object and the client outlives it, so it must be taken off before the
  // test returns.
  client().removeListener(&heard);
}

}  // namespace
}  // namespace multiplayer::test
