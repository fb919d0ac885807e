/*
 * These tests drive a RoomListUI on a simulated game device, while other devices create, fill and
 * leave rooms on the same test server. Room entries reach the list through OnRoomListUpdate,
 * either forwarded from the client or built by hand, and the tests read back the rows under
 * "Content" and the texts, sprites and buttons. Clicks go the opposite way: they must end in a
 * joined or created room on the client. The order is the same in most tests: create the device
 * with game(), build the list, then enter the lobby. Network results are awaited with stepUntil,
 * and checks that something did not happen follow a fixed number of steps.
 */
#include <string>
#include <vector>

#include "RoomScreensFixture.h"
#include "multiplayer/lobby/LobbyManager.h"
#include "multiplayer/protocol/RoomOptionsFor.h"
#include "multiplayer/roomscreens/RoomItemUI.h"
#include "multiplayer/roomscreens/RoomListUI.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Dropdown.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/kit/PlayerProfile.h"
#include "platform/rooms/client/RoomClient.h"

namespace multiplayer::test {
namespace {

// The room list screen: its two buttons, the region chooser, the ping widgets and a hidden
// template row under "Content".
class RoomListTest : public RoomScreensFixture {
 protected:
  // The object is inactive while its fields are wired, because activation already reads them: the
  // region entries are built then. The two closing steps let the list run before a test looks at
  // it. With a window given, the screen becomes its child, so the test can hold the window back
  // until its own wiring is done.
  void makeList(engine::SceneObject* window = nullptr) {
    engine::Engine& e = engine();
    engine::SceneObject& screen = e.createObject("RoomList", window ? &window->transform() : nullptr);
    screen.setActive(false);
    list_ = &screen.addComponent<RoomListUI>();
    list_->ConnectToRandomRoomButton = button(screen, "Random");
    list_->CreateRoomButton = button(screen, "Create");
    list_->ServerList = engine().createObject("Regions", &screen.transform()).addComponent<engine::ui::Dropdown>();
    list_->PingText = text(screen, "Ping");
    list_->PingIndicatorImage = image(screen, "PingIcon");
    content_ = &e.createObject("Content", &screen.transform());
    engine::SceneObject& row = e.createObject("Row", &content_->transform());
    auto& item = row.addComponent<RoomItemUI>();
    item.TrackIcon = image(row, "TrackIcon");
    item.RegimeIcon = image(row, "RegimeIcon");
    item.HostNickNameText = text(row, "Host");
    item.SelectedTrackText = text(row, "Track");
    item.PlayersText = text(row, "Players");
    item.OnClickButton = button(row, "Join");
    list_->RoomItemUIRef = item;
    screen.setActive(true);
    steps(2);
  }

  // The rows other than the template, and those of them that show.
  std::vector<RoomItemUI*> rows() const {
    // Hidden rows count here too, which lets a test tell a row that was hidden from one that was
    // never made. Children without a RoomItemUI are skipped, and the template is recognised by its
    // address.
    std::vector<RoomItemUI*> found;
    for (engine::Transform* child : content_->transform().children()) {
      auto* row = child->sceneObject().getComponent<RoomItemUI>();
      if (row && row != list_->RoomItemUIRef.get()) found.push_back(row);
    }
    return found;
  }
  std::vector<RoomItemUI*> shownRows() const {
    std::vector<RoomItemUI*> shown;
    for (RoomItemUI* row : rows()) {
      // activeSelf is the row's own flag, so the result does not depend on whether the screen
      // above it is active.
      if (row->sceneObject().activeSelf()) shown.push_back(row);
    }
    return shown;
  }

  // The lobby can be joined only once the connection is ready, hence the wait between the two
  // calls. The function returns void because the ASSERT_ macros return from it without a value.
  void enterLobby() {
    client().connect();
    ASSERT_TRUE(stepUntil([&] { return client().isConnectedAndReady(); }));
    client().joinLobby();
    ASSERT_TRUE(stepUntil([&] { return client().inLobby(); }));
  }

  RoomListUI* list_ = nullptr;
  engine::SceneObject* content_ = nullptr;
};

TEST_F(RoomListTest, ARoomKeepsOneRowThatFollowsItsPlayersAndHidesWhenEmpty) {
  Device& ann = other("ann");
  Device& bob = other("bob");
  Device& carl = other("carl");
  game();
  makeList();
  enterLobby();
  // Every update the lobby sends reaches the list, as the multiplayer window forwards them.
  struct Forward final : rooms::RoomListener {
    // The listener keeps a plain pointer and lives on the test's stack, so it is removed from the
    // client before the test returns.
    RoomListUI* list;
    explicit Forward(RoomListUI* l) : list(l) {}
    void onRoomListUpdate(const std::vector<rooms::RoomInfo>& rooms) override { list->OnRoomListUpdate(rooms); }
  } forward(list_);
  // Added before the rooms are made, so that the updates announcing them are forwarded.
  client().addListener(&forward);

  ASSERT_TRUE(harness.enterRoom(ann, "annsroom", normalRoomOptions("ann", "Quarry", 4)));
  ASSERT_TRUE(harness.enterRoom(carl, "lucky", randomRoomOptions(4)));
  ASSERT_TRUE(stepUntil([&] { return shownRows().size() == 1; }));
  // The reference is kept across the later updates on purpose: "2/4" must appear in this same row,
  // which shows that the room's row is updated and not replaced.
  RoomItemUI& row = *shownRows().front();
  EXPECT_EQ(row.HostNickNameText->text(), "ann");
  EXPECT_EQ(row.SelectedTrackText->text(), "Quarry Esses");
  EXPECT_EQ(row.PlayersText->text(), "1/4");
  EXPECT_EQ(spriteOf(*row.TrackIcon), "quarry");
  EXPECT_EQ(spriteOf(*row.RegimeIcon), "drift-icon");

  ASSERT_TRUE(harness.enterRoom(bob, "annsroom"));
  ASSERT_TRUE(stepUntil([&] { return row.PlayersText->text() == "2/4"; }));
  // The random room never got a row, even open and full of players.
  EXPECT_EQ(rows().size(), 1u);

  ASSERT_TRUE(ann.client->leaveRoom(false));
  ASSERT_TRUE(bob.client->leaveRoom(false));
  ASSERT_TRUE(stepUntil([&] { return shownRows().empty(); }));
  // No shown row but still one in total: the row of the emptied room is hidden, not removed.
  EXPECT_EQ(rows().size(), 1u);
  client().removeListener(&forward);
}

TEST_F(RoomListTest, EntriesThatCannotBeJoinedOrRacedAreHiddenAndAClickJoinsTheRoom) {
  Device& ann = other("ann");
  // This room really exists on the server, because the test ends by joining it through a click.
  // The entry built by hand below must carry the same name.
  ASSERT_TRUE(harness.enterRoom(ann, "good", normalRoomOptions("ann", "Harbour", 3)));
  game();
  makeList();
  enterLobby();
  // The values are, in order, the name, the players inside, the maximum, whether it is open, the
  // listed properties and whether it was removed. One player of three therefore reads "1/3".
  const rooms::RoomInfo good{"good", 1, 3, true, {{"rc", "ann"}, {"tn", "Harbour"}}, false};
  struct Case {
    const char* why;
    rooms::RoomInfo entry;
  };
  // The entries stay close to a joinable one and differ in what the label says, so a row that
  // shows by mistake points to the rule that failed. A new case should keep to that.
  const std::vector<Case> cases{
      {"no host", {"a", 1, 4, true, {{"tn", "Harbour"}}, false}},
      {"no track", {"b", 1, 4, true, {{"rc", "x"}}, false}},
      {"no properties", {"c", 1, 4, true, {}, false}},
      {"nobody in it", {"d", 0, 4, true, {{"rc", "x"}, {"tn", "Harbour"}}, false}},
      {"closed", {"e", 1, 4, false, {{"rc", "x"}, {"tn", "Harbour"}}, false}},
      {"a track not offered online", {"f", 1, 4, true, {{"rc", "x"}, {"tn", "Dunes"}}, false}},
      {"a track name of another type", {"g", 1, 4, true, {{"rc", "x"}, {"tn", 7}}, false}},
      {"a random room, whatever it lists", {"h", 2, 4, true, {{"rr", true}, {"rc", "x"}, {"tn", "Harbour"}}, false}},
      {"removed from the lobby", {"i", 1, 4, true, {{"rc", "x"}, {"tn", "Harbour"}}, true}},
  };
  std::vector<rooms::RoomInfo> update{good};
  for (const Case& c : cases) update.push_back(c.entry);
  // Ten entries go in, the good one and nine cases. The random room gets no row, which leaves nine
  // rows, the same number as the cases. A second random case would break that equality.
  list_->OnRoomListUpdate(update);
  ASSERT_EQ(shownRows().size(), 1u);
  // Every entry but the random room's has a row (the good one and the hidden others).
  EXPECT_EQ(rows().size(), cases.size());
  EXPECT_EQ(shownRows().front()->Room->name, "good");
  EXPECT_EQ(shownRows().front()->PlayersText->text(), "1/3");

  // The hidden rows were never filled; the next update makes no second row for the good room.
  list_->OnRoomListUpdate({good});
  // The count falls from nine to one within the call itself, as no step runs between the update
  // and this check.
  EXPECT_EQ(rows().size(), 1u);

  ASSERT_TRUE(shownRows().front()->OnClickButton->click());
  ASSERT_TRUE(stepUntil([&] { return client().inRoom(); }));
  EXPECT_EQ(client().currentRoom()->name, "good");
}

TEST_F(RoomListTest, ButtonsAndPingWaitForTheLobbyAndTheAutoEntryNamesThePickedRegion) {
  game();
  kit::PlayerProfile::setServerToken("");
  makeList();
  // A reference to the live dropdown, so the checks after the lobby is joined see the rebuilt
  // options.
  const engine::ui::Dropdown& regions = *list_->ServerList;
  ASSERT_EQ(regions.options().size(), 3u);
  EXPECT_EQ(regions.options()[0].text, "(Auto) ");
  EXPECT_EQ(regions.options()[1].text, "Local");
  EXPECT_EQ(regions.options()[2].text, "Far");
  EXPECT_EQ(list_->Tokens, (std::vector<std::string>{"", "test", "far"}));
  EXPECT_FALSE(list_->CreateRoomButton->interactable());
  EXPECT_FALSE(list_->ConnectToRandomRoomButton->interactable());

  client().connect();
  ASSERT_TRUE(stepUntil([&] { return client().isConnectedAndReady(); }));
  // The steps give the list time to enable its buttons too early, otherwise the checks below would
  // pass without testing anything.
  steps(3);
  // Connected but not yet in the lobby: still nothing to press, no ping.
  EXPECT_FALSE(list_->CreateRoomButton->interactable());
  EXPECT_EQ(list_->PingText->text(), "");

  client().joinLobby();
  ASSERT_TRUE(stepUntil([&] { return client().inLobby(); }));
  steps(2);
  EXPECT_TRUE(list_->CreateRoomButton->interactable());
  EXPECT_TRUE(list_->ConnectToRandomRoomButton->interactable());
  EXPECT_EQ(list_->PingText->text(), std::to_string(client().pingMs()));
  EXPECT_EQ(spriteOf(*list_->PingIndicatorImage), "ping-very-good");
  EXPECT_EQ(regions.options()[0].text, "(Auto) Local");
  EXPECT_EQ(regions.value(), 0);
  // Rebuilding the list is no choice of the player's: the profile keeps the best region.
  EXPECT_EQ(kit::PlayerProfile::serverToken(), "");
}

TEST_F(RoomListTest, ChoosingARegionStoresItAndReconnectsAndTheListShowsTheStoredOne) {
  game();
  // Stored before the list is built, because activation selects the entry from the profile: "test"
  // belongs to "Local", the option at index 1.
  kit::PlayerProfile::setServerToken("test");
  makeList();
  EXPECT_EQ(list_->ServerList->value(), 1);
  enterLobby();

  // Setting the value runs the change handler at once, as a player's choice would, so the profile
  // is checked without a step.
  list_->ServerList->setValue(2);
  EXPECT_EQ(kit::PlayerProfile::serverToken(), "far");
  EXPECT_EQ(list_->Timer, 0.0f);
  // The window connects again, now to a region no server answers for.
  ASSERT_TRUE(stepUntil([&] { return !client().isConnectedAndReady(); }));
  steps(2);
  EXPECT_FALSE(list_->CreateRoomButton->interactable());

  // Showing the screen again rebuilds the entries once more, with one change handler still.
  list_->sceneObject().setActive(false);
  list_->sceneObject().setActive(true);
  EXPECT_EQ(list_->ServerList->value(), 2);
  // The handler must not be added once more with each activation, or a single choice would be
  // handled several times.
  EXPECT_EQ(list_->ServerList->onValueChanged().listenerCount(), 1u);
}

TEST_F(RoomListTest, CreateMakesAListedNormalRoomAndTheRandomRoomIsMarkedOnly) {
  Device& ann = other("ann");
  ann.client->joinLobby();
  game("Speedy");
  makeList();
  enterLobby();
  ASSERT_TRUE(list_->CreateRoomButton->click());
  ASSERT_TRUE(stepUntil([&] { return client().inRoom(); }));
  const rooms::CurrentRoom& room = *client().currentRoom();
  EXPECT_EQ(room.name.size(), 36u);
  EXPECT_EQ(room.maxPlayers, 4);
  EXPECT_TRUE(room.isOpen);
  EXPECT_TRUE(room.isVisible);
  // The whole set is compared, so a surplus property fails as well. The host is the nickname given
  // to game().
  EXPECT_EQ(room.properties, (rooms::Properties{{"rc", "Speedy"}, {"tn", "Harbour"}}));
  // The lobby sees only the properties named here, and a row needs both: an entry without host or
  // track stays hidden, as the test of hidden entries shows.
  EXPECT_EQ(room.lobbyProperties, (std::vector<std::string>{"rc", "tn"}));

  ASSERT_TRUE(client().leaveRoom(false));
  ASSERT_TRUE(stepUntil([&] { return client().inLobby(); }));
  list_->CreateRandomRoom();
  ASSERT_TRUE(stepUntil([&] { return client().inRoom(); }));
  EXPECT_EQ(client().currentRoom()->properties, (rooms::Properties{{"rr", true}}));
  // Only the mark is listed, which is what a random match filters on.
  EXPECT_EQ(client().currentRoom()->lobbyProperties, (std::vector<std::string>{"rr"}));

  // ann's random match finds it.
  ASSERT_TRUE(ann.client->joinRandomRoom({{"rr", true}}, 0));
  ASSERT_TRUE(stepUntil([&] { return ann.client->inRoom(); }));
  EXPECT_EQ(ann.client->currentRoom()->name, client().currentRoom()->name);
}

TEST_F(RoomListTest, ARandomMatchThatFindsNoRoomMakesARandomRoomThroughTheWindow) {
  Device& ann = other("ann");
  // A room that is open and has space, but lacks the random mark the match asks for.
  ASSERT_TRUE(harness.enterRoom(ann, "annsroom", normalRoomOptions("ann", "Harbour", 4)));
  game();
  kit::PlayerProfile::setServerToken("");
  engine::SceneObject& window = engine().createObject("Multiplayer");
  window.setActive(false);
  auto& lobby = window.addComponent<LobbyManager>();
  makeList(&window);
  // The window is still inactive here, so the manager has its list before it first runs.
  lobby.RoomListHolder = *list_;
  window.setActive(true);
  // The test itself never connects: activating the window has to bring the client into the lobby.
  ASSERT_TRUE(stepUntil([&] { return client().inLobby(); }));
  steps(2);
  ASSERT_TRUE(list_->ConnectToRandomRoomButton->interactable());

  // The normal room is no match; the window hands the miss to the list, which makes a random room.
  ASSERT_TRUE(list_->ConnectToRandomRoomButton->click());
  // The streamed lambda is evaluated only when the wait fails, and then adds the captured engine
  // log to the message.
  ASSERT_TRUE(stepUntil([&] { return client().inRoom(); })) << [&] {
    std::string lines;
    for (const auto& entry : engine().log().capture().entries()) lines += entry.text + "\n";
    return lines;
  }();
  EXPECT_NE(client().currentRoom()->name, "annsroom");
  EXPECT_EQ(client().currentRoom()->properties, (rooms::Properties{{"rr", true}}));
}

}  // namespace
}  // namespace multiplayer::test
