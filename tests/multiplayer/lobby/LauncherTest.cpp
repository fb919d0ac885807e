/*
 * Runs the launcher against a real room server and checks what the player sees: the open menu, the
 * room and player rows, the start button and the log. A test first makes the other players'
 * devices and any rooms they hold, then the game's device, and then builds the launcher scene,
 * which starts connecting by itself or picks up the state the client already has. From there the
 * test calls the launcher's handlers and steps server and clients together until the reply shows
 * in the menus. Immediate effects, such as the loading menu, are checked before the next step.
 */
#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "LobbyFixture.h"
#include "LoginFramwork/SignInController.h"
#include "foundation/Menu.h"
#include "foundation/PreferenceKeys.h"
#include "multiplayer/lobby/Launcher.h"
#include "multiplayer/lobby/MenuManagerOnline.h"
#include "multiplayer/lobby/PlayerListItem.h"
#include "multiplayer/lobby/RoomLevelLoader.h"
#include "multiplayer/lobby/RoomListItem.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Text.h"

namespace multiplayer::test {
namespace {

using engine::ui::Text;

// The launcher scene: the four menus, the lists with their row templates, the start button and
// the pop-ups.
class LauncherTest : public LobbyFixture {
 protected:
  // Call it after game(), since everything is made in that device's engine, and after storing any
  // preference or player name the launcher is to show at its start.
  void makeLauncher() {
    engine::Engine& e = engine();
    auto& menus = e.createObject("Menus").addComponent<MenuManagerOnline>();
    for (const char* name : {"title", "loading", "room", "error"}) {
      engine::SceneObject& object = e.createObject(name);
      object.setActive(false);
      auto& menu = object.addComponent<foundation::Menu>();
      menu.menuName = name;
      menus.menus.push_back(menu);
    }
    engine::SceneObject& launcherObject = e.createObject("Launcher");
    // Held inactive while its fields are filled, so that the launcher does not start with empty
    // references; it is activated once the templates are in place.
    launcherObject.setActive(false);
    auto& launcher = launcherObject.addComponent<Launcher>();
    launcher.roomNameInputField = e.createObject("RoomName").addComponent<engine::ui::InputField>();
    launcher.roomNameText = text("RoomTitle");
    launcher.Score = text("Score");
    launcher.userName = text("UserName");
    launcher.loadingText = text("Percent");
    launcher.loadingBar = e.createObject("Bar").addComponent<engine::ui::Image>();
    launcher.roomListContent = e.createObject("RoomList");
    launcher.playerListContent = e.createObject("PlayerList");
    launcher.startGameButton = e.createObject("Start").addComponent<engine::ui::Button>();
    launcher.ValidationPopup = e.createObject("Validation");
    launcher.ValidationPopup->setActive(false);
    launcher.InternetPopup = e.createObject("Internet");

    engine::SceneObject& roomRow = e.createTemplate("RoomRow");
    roomRow.addComponent<engine::ui::Button>();
    auto& roomItem = roomRow.addComponent<RoomListItem>();
    // The label is a child of the row template, so each copy of the row brings a label of its own
    // and rows can show different names.
    roomItem.text = e.instantiate(e.createTemplate("Label"), &roomRow.transform()).addComponent<Text>();
    launcher.roomListItemTemplate = roomItem;
    engine::SceneObject& playerRow = e.createTemplate("PlayerRow");
    auto& playerItem = playerRow.addComponent<PlayerListItem>();
    playerItem.text = e.instantiate(e.createTemplate("Label"), &playerRow.transform()).addComponent<Text>();
    launcher.playerListItemTemplate = playerItem;

    launcherObject.setActive(true);
    launcher_ = &launcher;
    // One step lets the launcher start, so tests can check its first menu straight after this
    // call.
    step();
  }

  Text& text(const std::string& name) { return engine().createObject(name).addComponent<Text>(); }

  // Names are joined with spaces, so comparing with a single name also proves that no second menu
  // is open: "room" and "error" together would give "room error".
  std::string openMenus() const {
    std::string names;
    for (const auto& menu : MenuManagerOnline::Instance->menus) {
      if (menu->open && menu->sceneObject().activeSelf()) names += (names.empty() ? "" : " ") + menu->menuName;
    }
    return names;
  }

  // Reads the labels in child order. Children without the row component are passed over, and so
  // are rows already destroyed but still attached to their parent.
  template <class Row>
  std::vector<std::string> rowsUnder(const engine::Ref<engine::SceneObject>& content) const {
    std::vector<std::string> labels;
    for (engine::Transform* child : content->transform().children()) {
      if (Row* row = child->sceneObject().getComponent<Row>(); row && !child->sceneObject().isDestroyed()) {
        labels.push_back(row->text->text());
      }
    }
    return labels;
  }
  std::vector<std::string> playerRows() const { return rowsUnder<PlayerListItem>(launcher_->playerListContent); }
  std::vector<std::string> roomRows() const { return rowsUnder<RoomListItem>(launcher_->roomListContent); }

  bool inLobbyAs() {
    // The device starts with the nickname "me", so being in the lobby is not enough: the wait also
    // needs the launcher to have replaced that name.
    return stepUntil([&] { return client().inLobby() && client().nickname() != "me"; });
  }

  Launcher* launcher_ = nullptr;
};

TEST_F(LauncherTest, ItConnectsShowsThePlayerAndTakesARandomNicknameInTheLobby) {
  game();
  // The name and the score are set before the launcher is built, because the checks expect them on
  // screen right after its first step.
  Orvane::Script::LoginFramwork::Login::SignInController::playerName = "alice@example.org";
  engine().preferences().setInt(foundation::keys::Score, 340);
  makeLauncher();
  EXPECT_EQ(Launcher::Instance.get(), launcher_);
  EXPECT_EQ(openMenus(), "title");
  EXPECT_EQ(launcher_->userName->text(), "alice@example.org");
  EXPECT_EQ(launcher_->Score->text(), "340");
  EXPECT_TRUE(logged("Connecting to Master"));

  ASSERT_TRUE(inLobbyAs());
  EXPECT_TRUE(logged("Connected to Master"));
  EXPECT_TRUE(logged("Joined Lobby"));
  // The digits must be exactly four: "Player 0042" matches, "Player 42" does not.
  EXPECT_TRUE(std::regex_match(client().nickname(), std::regex("Player [0-9]{4}"))) << client().nickname();
  // The name is static and would otherwise carry over into later tests.
  Orvane::Script::LoginFramwork::Login::SignInController::playerName.clear();
}

// Online in the main menu first, then on to the lobby scene: connecting again would be ignored.
TEST_F(LauncherTest, AGameAlreadyInTheLobbyJoinsItAgainAndListsItsRooms) {
  Device& ann = other("ann");
  ASSERT_TRUE(harness.enterRoom(ann, "annsroom"));
  game();
  ASSERT_TRUE(client().connect());
  ASSERT_TRUE(stepUntil([&] { return client().isConnectedAndReady(); }));
  ASSERT_TRUE(client().joinLobby());
  ASSERT_TRUE(stepUntil([&] { return client().inLobby(); }));

  makeLauncher();
  // The client is in the lobby before the launcher exists, so inLobby() would prove nothing here;
  // the log line is what shows the launcher handled a join.
  ASSERT_TRUE(stepUntil([&] { return logged("Joined Lobby"); }));
  ASSERT_TRUE(stepUntil([&] { return roomRows() == std::vector<std::string>{"annsroom"}; }));
}

// Back in the lobby scene from a race while still in the room: the room, not the title.
TEST_F(LauncherTest, AGameStillInARoomOpensThatRoomWithItsPlayers) {
  Device& ann = other("ann");
  ASSERT_TRUE(harness.enterRoom(ann, "annsroom"));
  game();
  ASSERT_TRUE(client().connect());
  ASSERT_TRUE(stepUntil([&] { return client().isConnectedAndReady(); }));
  ASSERT_TRUE(client().joinRoom("annsroom"));
  // Waits for both players to be known, because the rows are checked straight after the launcher
  // is built, with no further wait.
  ASSERT_TRUE(stepUntil([&] { return client().inRoom() && client().playerList().size() == 2; }));

  makeLauncher();
  EXPECT_EQ(openMenus(), "room");
  EXPECT_EQ(launcher_->roomNameText->text(), "annsroom");
  std::vector<std::string> rows = playerRows();
  // Sorted because the order of the rows does not matter here.
  std::sort(rows.begin(), rows.end());
  EXPECT_EQ(rows, (std::vector<std::string>{"ann", "me"}));
  // ann entered the room first and is its master, so the game's player gets no start button.
  EXPECT_FALSE(launcher_->startGameButton->sceneObject().activeSelf());
}

TEST_F(LauncherTest, ARoomByTypedNameListsItsPlayersAndOnlyTheMasterSeesStart) {
  Device& ann = other("ann");
  game();
  makeLauncher();
  ASSERT_TRUE(inLobbyAs());

  // The name field is still empty, so the request stops at the validation pop-up and the title
  // menu stays open.
  launcher_->CreateRoom();
  EXPECT_TRUE(launcher_->ValidationPopup->activeSelf());
  EXPECT_EQ(openMenus(), "title");
  launcher_->OnOk();
  EXPECT_FALSE(launcher_->ValidationPopup->activeSelf());
  // makeLauncher leaves this pop-up active, unlike the validation one, so the check below shows
  // that ok() hides it.
  launcher_->ok();
  EXPECT_FALSE(launcher_->InternetPopup->activeSelf());

  launcher_->roomNameInputField->setText("alpha");
  launcher_->CreateRoom();
  // The loading menu opens within the call itself; the room menu has to wait for the server's
  // answer.
  EXPECT_EQ(openMenus(), "loading");
  ASSERT_TRUE(stepUntil([&] { return openMenus() == "room"; }));
  EXPECT_EQ(launcher_->roomNameText->text(), "alpha");
  EXPECT_EQ(playerRows(), std::vector<std::string>{client().nickname()});
  EXPECT_TRUE(launcher_->startGameButton->sceneObject().activeSelf());

  ASSERT_TRUE(harness.enterRoom(ann, "alpha"));
  ASSERT_TRUE(stepUntil([&] { return playerRows().size() == 2; }));
  // A later arrival is added below the rows already there.
  EXPECT_EQ(playerRows().back(), "ann");
  ASSERT_TRUE(ann.client->leaveRoom(false));
  ASSERT_TRUE(stepUntil([&] { return playerRows().size() == 1; }));

  launcher_->LeaveRoom();
  EXPECT_EQ(openMenus(), "loading");
  ASSERT_TRUE(stepUntil([&] { return openMenus() == "title"; }));
  // The title menu can open before the old rows are gone, so two more steps pass before the list
  // must be empty.
  steps(2);
  EXPECT_TRUE(playerRows().empty());
}

TEST_F(LauncherTest, ARoomFromTheListJoinsAndTheStartButtonFollowsTheMaster) {
  Device& ann = other("ann");
  Device& bob = other("bob");
  ASSERT_TRUE(harness.enterRoom(ann, "annsroom"));
  ASSERT_TRUE(harness.enterRoom(bob, "bobsroom"));
  game();
  makeLauncher();
  ASSERT_TRUE(inLobbyAs());
  // Both rooms must be listed first, or the wait for a single row below could pass before the
  // second room had ever appeared.
  ASSERT_TRUE(stepUntil([&] { return roomRows().size() == 2; }));

  // A room gone from the list goes from the rows.
  ASSERT_TRUE(bob.client->leaveRoom(false));
  ASSERT_TRUE(stepUntil([&] { return roomRows() == std::vector<std::string>{"annsroom"}; }));

  // A tap on the row's own button: each copy joins its own room.
  launcher_->roomListContent->transform().children().front()->sceneObject().getComponent<engine::ui::Button>()->onClick().invoke();
  EXPECT_EQ(openMenus(), "loading");
  ASSERT_TRUE(stepUntil([&] { return openMenus() == "room"; }));
  // The player who was in the room already comes first, the one who joined last.
  EXPECT_EQ(playerRows(), (std::vector<std::string>{"ann", client().nickname()}));
  EXPECT_FALSE(launcher_->startGameButton->sceneObject().activeSelf());

  // When the master leaves, the remaining player becomes master, and the start button must appear
  // without any call to the launcher.
  ASSERT_TRUE(ann.client->leaveRoom(false));
  ASSERT_TRUE(stepUntil([&] { return launcher_->startGameButton->sceneObject().activeSelf(); }));
  EXPECT_EQ(playerRows(), std::vector<std::string>{client().nickname()});
}

TEST_F(LauncherTest, AFailedCreateOrJoinShowsTheErrorMenu) {
  Device& ann = other("ann");
  ASSERT_TRUE(harness.enterRoom(ann, "taken"));
  game();
  makeLauncher();
  ASSERT_TRUE(inLobbyAs());

  // The server refuses a second room of the same name, so the failure comes back as a reply and
  // not from the call itself.
  launcher_->roomNameInputField->setText("taken");
  launcher_->CreateRoom();
  ASSERT_TRUE(stepUntil([&] { return openMenus() == "error"; }));
  EXPECT_TRUE(logged(engine::LogLevel::Error, "Room Creation Failed: "));

  // Built by hand to stand for a row whose room no longer exists on the server.
  rooms::RoomInfo gone;
  gone.name = "gone";
  launcher_->JoinRoom(gone);
  // The error menu is still open from the failed creation; seeing "loading" here proves that the
  // next wait is met by a new error and not by the old one.
  EXPECT_EQ(openMenus(), "loading");
  ASSERT_TRUE(stepUntil([&] { return openMenus() == "error"; }));
  EXPECT_TRUE(logged(engine::LogLevel::Error, "Joining the Room Failed: "));
}

TEST_F(LauncherTest, StartLoadsTheStoredTrackForTheWholeRoomAndShowsItsProgress) {
  Device& ann = other("ann");
  game();
  // Scenes are registered per engine, so both devices need them to be able to follow the room's
  // level. GamePlay8 is there as a wrong choice the launcher could make.
  for (engine::Engine* e : {ann.engine.get(), &engine()}) {
    e->scenes().registerScene(20, "GamePlay3", [](engine::Scene&) {});
    e->scenes().registerScene(21, "GamePlay8", [](engine::Scene&) {});
  }
  // ann's device has no launcher, so the level loader and scene syncing are set up by hand before
  // she enters the room.
  RoomLevelLoader::attach(*ann.engine, *ann.client);
  ann.client->setAutomaticallySyncScene(true);
  makeLauncher();
  ASSERT_TRUE(inLobbyAs());
  launcher_->roomNameInputField->setText("race");
  launcher_->CreateRoom();
  ASSERT_TRUE(stepUntil([&] { return openMenus() == "room"; }));
  ASSERT_TRUE(harness.enterRoom(ann, "race"));

  // City 0 with count 2 must lead to GamePlay3, and the log names that city Baltimore.
  engine().preferences().setInt(foundation::keys::IndexCity, 0);
  engine().preferences().setInt(foundation::keys::Count, 2);
  // References are taken before the start because the lobby's objects can go with the scene change
  // while the wait still runs; the wait tests percent before each use, which the plain launcher_
  // pointer would not allow.
  engine::Ref<Text> percent = launcher_->loadingText;
  engine::Ref<engine::ui::Image> bar = launcher_->loadingBar;
  launcher_->StartGame();
  EXPECT_FALSE(launcher_->startGameButton->interactable());
  EXPECT_EQ(openMenus(), "loading");
  EXPECT_TRUE(logged(engine::LogLevel::Info, "Count 2Index  0"));
  EXPECT_TRUE(logged(engine::LogLevel::Info, "Baltimore"));

  std::vector<std::string> shown;
  ASSERT_TRUE(stepUntil([&] {
    // A text is recorded only when it differs from the last one, so shown holds the steps of the
    // progress and not one entry per frame.
    if (percent && !percent->text().empty() && (shown.empty() || shown.back() != percent->text())) {
      shown.push_back(percent->text());
      // The text is the truncated percentage of the bar's fill.
      EXPECT_NEAR(bar->fillAmount() * 100.0f - 0.5f, std::stof(percent->text()), 0.5f) << percent->text();
    }
    return engine().scenes().activeScene().name() == "GamePlay3" && ann.engine->scenes().activeScene().name() == "GamePlay3";
  }));
  // With fewer than two texts the rising order below would hold without showing any progress.
  ASSERT_GE(shown.size(), 2u);
  for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_LT(std::stoi(shown[i - 1]), std::stoi(shown[i]));
  for (const std::string& text : shown) EXPECT_TRUE(std::regex_match(text, std::regex("[0-9]+%"))) << text;
}

TEST_F(LauncherTest, APairWithoutASceneLoadsNothingAndStaysOnTheLoadingMenu) {
  game();
  // Registered so that a launcher going by the count alone would find a scene to load and fail the
  // test.
  engine().scenes().registerScene(21, "GamePlay8", [](engine::Scene&) {});
  makeLauncher();
  ASSERT_TRUE(inLobbyAs());
  launcher_->roomNameInputField->setText("race");
  launcher_->CreateRoom();
  ASSERT_TRUE(stepUntil([&] { return openMenus() == "room"; }));

  engine().preferences().setInt(foundation::keys::IndexCity, 1);
  engine().preferences().setInt(foundation::keys::Count, 7);
  launcher_->StartGame();
  // Nothing is expected to happen, so there is no condition to wait for; the steps give a wrong
  // load time to show.
  steps(30);
  EXPECT_TRUE(logged(engine::LogLevel::Info, "Los Angeles"));
  EXPECT_EQ(openMenus(), "loading");
  EXPECT_EQ(launcher_->loadingText->text(), "0%");
  // An empty level means the room was told of no scene, so the other players would stay put too.
  EXPECT_EQ(client().currentRoom()->level, "");
}

}  // namespace
}  // namespace multiplayer::test
