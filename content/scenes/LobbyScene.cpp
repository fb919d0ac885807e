// The launcher's lobby (build index 3, opened by the track screen's play button in multiplayer): four
// menus under the canvas, one shown at a time - "Title" (the player, the room name to create, the
// lobby's rooms to join, back to the dashboard), "Loading" (a room operation or the race's load for
// the whole room), "Room" (the room's players, start for the master, leave) and "Error" (back to
// the title) - the two pop-ups, the hidden row templates, and the room manager that outlives it;
// and the network template "PlayerManager" that the room manager makes in each room race.
#include "LoginFramwork/WhileAlive.h"
#include "content/scenes/FormWidgets.h"
#include "content/scenes/MenuBackdrop.h"
#include "content/scenes/RowStack.h"
#include "content/scenes/SceneBuilders.h"
#include "content/scenes/UiBuilders.h"
#include "foundation/Menu.h"
#include "foundation/SceneCatalogue.h"
#include "multiplayer/lobby/Launcher.h"
#include "multiplayer/lobby/MenuManagerOnline.h"
#include "multiplayer/lobby/PlayerListItem.h"
#include "multiplayer/lobby/RoomListItem.h"
#include "multiplayer/lobby/RoomManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/BindClick.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/kit/TemplateLibrary.h"
#include "platform/rooms/views/NetworkViewComponent.h"

namespace content {

namespace {

using Orvane::Script::LoginFramwork::whileAlive;
using multiplayer::Launcher;

const glm::vec2 buttonSize{260.0f, 64.0f};
const glm::vec2 listSize{700.0f, 300.0f};
constexpr float rowHeight = 52.0f;

engine::SceneObject& addMenu(engine::SceneObject& canvas, multiplayer::MenuManagerOnline& menus, std::string name,
                             std::string menuName) {
  engine::SceneObject& panel = addPanel(canvas, std::move(name), {0.0f, 0.0f}, referenceScreenSize);
  auto& menu = panel.addComponent<foundation::Menu>();
  menu.menuName = std::move(menuName);
  panel.setActive(false);
  menus.menus.emplace_back(menu);
  return panel;
}

engine::SceneObject& addList(engine::SceneObject& menu, std::string name, glm::vec2 position) {
  engine::SceneObject& list = addPanel(menu, std::move(name), position, listSize);
  auto& stack = list.addComponent<RowStack>();
  stack.rowHeight = rowHeight;
  stack.top = listSize.y / 2.0f - rowHeight / 2.0f;
  return list;
}

// The rows' templates sit under a hidden holder, so they are never seen while their copies are.
void addRowTemplates(engine::SceneObject& canvas, Launcher& launcher) {
  engine::SceneObject& holder = addPanel(canvas, "Templates", {0.0f, 0.0f}, {0.0f, 0.0f});
  holder.setActive(false);
  engine::ui::Button& join = addButton(holder, "Room", "", {0.0f, 0.0f}, {listSize.x, rowHeight - 4.0f});
  auto& room = join.sceneObject().addComponent<multiplayer::RoomListItem>();
  room.text = join.sceneObject().getComponentInChildren<engine::ui::Text>(true);
  launcher.roomListItemTemplate = room;

  engine::SceneObject& player = addPanel(holder, "Player", {0.0f, 0.0f}, {listSize.x, rowHeight - 4.0f});
  auto& item = player.addComponent<multiplayer::PlayerListItem>();
  item.text = addText(player, "Name", "", {0.0f, 0.0f}, {listSize.x, rowHeight - 4.0f}, 28);
  launcher.playerListItemTemplate = item;
}

void addTitle(engine::SceneObject& menu, Launcher& launcher) {
  engine::Engine& engine = menu.engine();
  styleTitle(addText(menu, "Heading", "Online race", {0.0f, 300.0f}, {800.0f, 70.0f}, 48));
  launcher.userName = addText(menu, "UserName", "", {-360.0f, 230.0f}, {400.0f, 50.0f}, 28);
  launcher.Score = addText(menu, "Score", "", {360.0f, 230.0f}, {300.0f, 50.0f}, 28);
  launcher.roomNameInputField = addInputField(menu, "RoomName", "Room name", {-140.0f, 150.0f}, {440.0f, 64.0f});
  addButton(menu, "CreateRoom", "Create room", {240.0f, 150.0f}, buttonSize)
      .onClick()
      .addListener(whileAlive(launcher, &Launcher::CreateRoom));
  launcher.roomListContent = addList(menu, "Rooms", {0.0f, -80.0f});
  addButton(menu, "Back", "Dashboard", {0.0f, -300.0f}, buttonSize).onClick().addListener([&engine] {
    engine.scenes().loadScene(foundation::scenes::Dashboard);
  });
}

void addLoading(engine::SceneObject& menu, Launcher& launcher) {
  addText(menu, "Heading", "Loading...", {0.0f, 80.0f}, {800.0f, 70.0f}, 40);
  engine::ui::Image& bar = addImage(menu, "LoadingBar", {0.0f, 0.0f}, {600.0f, 30.0f});
  bar.setType(engine::ui::ImageType::Filled);
  bar.setFillAmount(0.0f);
  launcher.loadingBar = bar;
  launcher.loadingText = addText(menu, "LoadingText", "0%", {0.0f, -60.0f}, {300.0f, 50.0f}, 32);
}

void addRoom(engine::SceneObject& menu, Launcher& launcher) {
  launcher.roomNameText = styleTitle(addText(menu, "RoomName", "", {0.0f, 300.0f}, {800.0f, 70.0f}, 44));
  launcher.playerListContent = addList(menu, "Players", {0.0f, 60.0f});
  engine::ui::Button& start = addButton(menu, "StartGame", "Start", {-160.0f, -260.0f}, buttonSize);
  start.onClick().addListener(whileAlive(launcher, &Launcher::StartGame));
  start.sceneObject().setActive(false);
  launcher.startGameButton = start;
  addButton(menu, "Leave", "Leave room", {160.0f, -260.0f}, buttonSize)
      .onClick()
      .addListener(whileAlive(launcher, &Launcher::LeaveRoom));
}

void addError(engine::SceneObject& menu, multiplayer::MenuManagerOnline& menus) {
  addText(menu, "Message", "The room could not be made or joined.", {0.0f, 60.0f}, {900.0f, 70.0f}, 36);
  engine::ui::Button& back = addButton(menu, "Back", "Back", {0.0f, -100.0f}, buttonSize);
  engine::ui::bindClick(engine::Ref<engine::ui::Button>(back), menus,
                        [](multiplayer::MenuManagerOnline& self) { self.OpenMenu("title"); });
}

void addPopups(engine::SceneObject& canvas, Launcher& launcher) {
  const glm::vec2 size{560.0f, 240.0f};
  MessagePanel validation = addMessagePanel(canvas, "ValidationPopup", "Type a room name first.", size);
  validation.ok.onClick().addListener(whileAlive(launcher, &Launcher::OnOk));
  launcher.ValidationPopup = validation.panel;
  MessagePanel internet = addMessagePanel(canvas, "InternetPopup", "No connection to the room service.", size);
  internet.ok.onClick().addListener(whileAlive(launcher, &Launcher::ok));
  launcher.InternetPopup = internet.panel;
}

}  // namespace

void registerLobbyTemplates() {
  // A network view and nothing else: the spawner makes each player's car, so the player manager
  // only marks the player's presence in the room's race.
  kit::TemplateLibrary::add(multiplayer::RoomManager::playerManagerTemplate, [](engine::Engine& engine) -> engine::SceneObject& {
    engine::SceneObject& manager = engine.createTemplate(multiplayer::RoomManager::playerManagerTemplate);
    manager.addComponent<rooms::views::NetworkViewComponent>();
    return manager;
  });
}

void buildLobbyScene(engine::Scene& scene) {
  engine::Engine& engine = scene.engine();
  // Made first: it stays for the whole run (a later copy removes itself).
  engine.createObject("RoomManager").addComponent<multiplayer::RoomManager>();
  addBackdrop(scene);
  engine::SceneObject& canvas = addCanvas(scene);
  auto& menus = canvas.addComponent<multiplayer::MenuManagerOnline>();
  auto& launcher = engine.createObject("Launcher").addComponent<Launcher>();
  addTitle(addMenu(canvas, menus, "Title", "title"), launcher);
  addLoading(addMenu(canvas, menus, "Loading", "loading"), launcher);
  addRoom(addMenu(canvas, menus, "Room", "room"), launcher);
  addError(addMenu(canvas, menus, "Error", "error"), menus);
  addRowTemplates(canvas, launcher);
  addPopups(canvas, launcher);
}

}  // namespace content
