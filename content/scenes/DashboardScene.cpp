// The dashboard, the hub after signing in: the player's name and coins, the two mode buttons that
// store single player or multiplayer and open the garage with the loading overlay, the way to the
// main menu, and the sign-out back to the sign-in scene. The first online play asks for a nickname.
#include "LoginFramwork/NicknameBeforeOnline.h"
#include "content/scenes/FormWidgets.h"
#include "content/scenes/LoadingOverlay.h"
#include "content/scenes/NicknamePrompt.h"
#include "content/scenes/MenuBackdrop.h"
#include "content/scenes/SceneBuilders.h"
#include "content/scenes/SignOutButton.h"
#include "content/scenes/UiBuilders.h"
#include "foundation/SceneCatalogue.h"
#include "menus/trackselect/LoadTrackSelectionScreen.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/BindClick.h"
#include "platform/engine/ui/Button.h"

namespace content {

namespace {

using engine::ui::bindClick;
using menus::LoadTrackSelectionScreen;
using Orvane::Script::LoginFramwork::NicknameBeforeOnline;

const glm::vec2 modeButtonSize{360.0f, 96.0f};

}  // namespace

void buildDashboardScene(engine::Scene& scene) {
  addBackdrop(scene);
  engine::SceneObject& canvas = addCanvas(scene);
  engine::SceneObject& hub = addPanel(canvas, "Dashboard", {0.0f, 0.0f}, referenceScreenSize);
  auto& modes = hub.addComponent<LoadTrackSelectionScreen>();
  styleTitle(addText(hub, "Title", "Dashboard", {0.0f, 280.0f}, {800.0f, 70.0f}, 48));
  modes.message = addText(hub, "Name", "", {-400.0f, 200.0f}, {400.0f, 50.0f}, 30);
  modes.Score = addText(hub, "Coins", "", {400.0f, 200.0f}, {400.0f, 50.0f}, 30);
  engine::ui::Button& single = addButton(hub, "SinglePlayer", "Single player", {-220.0f, 0.0f}, modeButtonSize);
  makePrimary(single);
  bindClick(single, modes,
            &LoadTrackSelectionScreen::SinglePlayer);
  NicknameBeforeOnline& nickname = addNicknamePrompt(scene);
  bindOnlineClick(addButton(hub, "Multiplayer", "Multiplayer", {220.0f, 0.0f}, modeButtonSize), nickname, modes,
                  &LoadTrackSelectionScreen::Multiplayer);
  bindClick(addButton(hub, "MainMenu", "Main menu", {0.0f, -160.0f}, modeButtonSize), modes,
            [](LoadTrackSelectionScreen& screen) { screen.OnLoadScene(foundation::scenes::MainManu); });
  addSignOutButton(hub, {-520.0f, 310.0f});

  static_cast<foundation::LoadingOverlay&>(modes) = addLoadingOverlay(canvas);
}

}  // namespace content
