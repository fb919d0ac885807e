// The results scene: the player's name and coin total, the leaderboard panel (a "fetching" text,
// then the list of rows and the press-any-key prompt) and the buttons back to the main menu, info
// (the player's bests window) and settings (the settings scene, whose back returns here); in a
// room, continue (the room's next race).
#include <memory>

#include "LoginFramwork/WhileAlive.h"
#include "content/scenes/BestResultsWindow.h"
#include "content/scenes/FormWidgets.h"
#include "content/scenes/RowStack.h"
#include "content/scenes/MenuBackdrop.h"
#include "content/scenes/SceneBuilders.h"
#include "content/scenes/UiBuilders.h"
#include "foundation/SettingsReturn.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/media/AudioClip.h"
#include "platform/engine/media/AudioSource.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "multiplayer/lobby/LeaderbordContinuse.h"
#include "multiplayer/lobby/RoomServiceOf.h"
#include "platform/rooms/client/RoomService.h"
#include "race/results/AttentionUI.h"
#include "race/results/BestResultsUI.h"
#include "race/results/LeaderBoardManager.h"

namespace content {

namespace {

using Orvane::Script::LoginFramwork::whileAlive;
using race::LeaderBoardManager;

const glm::vec2 boardSize{900.0f, 420.0f};
constexpr float rowHeight = 40.0f;
constexpr float clickSeconds = 0.03f;

// One row: position, player id and value side by side. It sits under a hidden holder, so the
// template itself is never seen while its copies are.
engine::SceneObject& addRowTemplate(engine::SceneObject& screen) {
  // The holder hangs under the screen and not under the list, so the template is not among the
  // children of Rows. The row's own active flag stays on: only the holder hides it, and a copy
  // placed under a visible parent shows without being switched on.
  engine::SceneObject& holder = addPanel(screen, "Templates", {0.0f, 0.0f}, {0.0f, 0.0f});
  holder.setActive(false);
  engine::SceneObject& row = addPanel(holder, "Row", {0.0f, 0.0f}, {boardSize.x, rowHeight});
  // Within the 900 wide row the cells run from -430 to -330, -300 to 260 and 280 to 440, so they
  // do not overlap. Widening one means moving its neighbours.
  addText(row, "Position", "", {-380.0f, 0.0f}, {100.0f, rowHeight}, 26);
  addText(row, "Player", "", {-20.0f, 0.0f}, {560.0f, rowHeight}, 26);
  addText(row, "Value", "", {360.0f, 0.0f}, {160.0f, rowHeight}, 26);
  return row;
}

// The press-any-key screen sits in the list panel, so it wakes only once the board is shown: a key
// or a tap on the bare screen before that would skip the board. Taps on the buttons stay theirs.
void addAttention(engine::SceneObject& list) {
  engine::SceneObject& prompt = addPanel(list, "Attention", {0.0f, -boardSize.y / 2.0f - 25.0f}, {boardSize.x, 40.0f});
  auto& attention = prompt.addComponent<race::AttentionUI>();
  attention.ClickClip = std::make_shared<engine::AudioClip>("click", clickSeconds);
  attention.PCTextObject = addText(prompt, "PCText", "Press any key for the main menu", {0.0f, 0.0f}, {boardSize.x, 40.0f}, 24)
                               .sceneObject();
  attention.MobileTextObject =
      addText(prompt, "MobileText", "Touch the screen for the main menu", {0.0f, 0.0f}, {boardSize.x, 40.0f}, 24).sceneObject();
}

void addButtons(engine::SceneObject& screen, LeaderBoardManager& manager, race::BestResultsUI& bests) {
  const glm::vec2 size{220.0f, 60.0f};
  addButton(screen, "OkButton", "OK", {-360.0f, -300.0f}, size)
      .onClick()
      .addListener(whileAlive(manager, &LeaderBoardManager::LoadMainMenuOk));
  addButton(screen, "MainMenuButton", "Main menu", {-120.0f, -300.0f}, size)
      .onClick()
      .addListener(whileAlive(manager, &LeaderBoardManager::LoadMainMenu));
  addButton(screen, "BackButton", "Back", {-520.0f, 300.0f}, {160.0f, 60.0f})
      .onClick()
      .addListener(whileAlive(manager, &LeaderBoardManager::backButton));
  engine::ui::Event<>& info = addButton(screen, "InfoButton", "Info", {120.0f, -300.0f}, size).onClick();
  info.addListener(whileAlive(manager, &LeaderBoardManager::info));
  info.addListener(whileAlive(bests, &race::BestResultsUI::Open));
  engine::ui::Event<>& setting = addButton(screen, "SettingButton", "Settings", {360.0f, -300.0f}, size).onClick();
  setting.addListener(whileAlive(manager, &LeaderBoardManager::setting));
  setting.addListener([&engine = screen.engine()] { foundation::openSettings(engine); });
}

// The room goes on to its next race from here, so the button is there only for a player in a room.
void addContinueButton(engine::SceneObject& screen) {
  auto& next = screen.addComponent<multiplayer::LeaderbordContinuse>();
  engine::ui::Button& button = addButton(screen, "ContinueButton", "Continue", {520.0f, 300.0f}, {200.0f, 60.0f});
  button.onClick().addListener(whileAlive(next, &multiplayer::LeaderbordContinuse::OnContinuse));
  const rooms::RoomService* service = multiplayer::roomServiceOf(screen.engine());
  button.sceneObject().setActive(service != nullptr && service->inRoom());
}

}  // namespace

void buildLeaderBoardScene(engine::Scene& scene) {
  addBackdrop(scene);
  engine::SceneObject& canvas = addCanvas(scene);
  engine::SceneObject& screen = addPanel(canvas, "Results", {0.0f, 0.0f}, {1280.0f, 720.0f});
  screen.addComponent<engine::AudioSource>();
  auto& manager = screen.addComponent<LeaderBoardManager>();
  manager.message = addText(screen, "Name", "", {-200.0f, 280.0f}, {600.0f, 60.0f}, 36);
  manager.Score = addText(screen, "Score", "", {360.0f, 280.0f}, {300.0f, 60.0f}, 36);

  engine::SceneObject& board = addPanel(screen, "Board", {0.0f, 0.0f}, boardSize);
  addText(board, "Fetching", "Loading the leaderboard...", {0.0f, 0.0f}, {boardSize.x, 60.0f}, 30);
  engine::SceneObject& list = addPanel(board, "List", {0.0f, 0.0f}, boardSize);
  list.setActive(false);
  engine::SceneObject& rows = addPanel(list, "Rows", {0.0f, 0.0f}, boardSize);
  auto& stack = rows.addComponent<RowStack>();
  stack.rowHeight = rowHeight;
  stack.top = boardSize.y / 2.0f - rowHeight;
  addAttention(list);
  manager.DamageLeaderBoard = board;
  manager.rowParent = rows;
  manager.rowTemplate = addRowTemplate(screen);

  const BestResultsWindow bests = addBestResultsWindow(canvas, "Bests");
  bests.close.onClick().addListener(
      whileAlive(bests.window, &race::BestResultsUI::Close));
  addButtons(screen, manager, bests.window);
  addContinueButton(screen);
}

}  // namespace content
