// The dashboard, the hub after signing in: the player's name and coins, the two mode buttons that
// store single player or multiplayer and open the garage with the loading overlay, the way to the
// main menu, and the sign-out back to the sign-in scene. The first online play asks for a nickname.
#include "LoginFramwork/NicknameBeforeOnline.h"
#include "content/scenes/FormWidgets.h"
#include "content/scenes/LoadingOverlay.h"
#include "content/scenes/NicknamePrompt.h"
#include "content/scenes/SceneBuilders.h"
#include "content/scenes/UiBuilders.h"
#include "foundation/MenuManager.h"
#include "foundation/SceneCatalogue.h"
#include "menus/trackselect/LoadTrackSelectionScreen.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/media/AudioSource.h"
#include "platform/engine/ui/BindClick.h"
#include "platform/engine/ui/Button.h"

namespace content {

namespace {

using engine::ui::bindClick;
using menus::LoadTrackSelectionScreen;
using Orvane::Script::LoginFramwork::NicknameBeforeOnline;

const glm::vec2 modeButtonSize{360.0f, 96.0f};
const glm::vec2 cornerButtonSize{200.0f, 60.0f};

}  // namespace

void buildDashboardScene(engine::Scene& scene) {
  engine::SceneObject& canvas = addCanvas(scene);
  engine::SceneObject& hub = addPanel(canvas, "Dashboard", {0.0f, 0.0f}, referenceScreenSize);
  auto& modes = hub.addComponent<LoadTrackSelectionScreen>();
  addText(hub, "Title", "Dashboard", {0.0f, 280.0f}, {800.0f, 70.0f}, 48);
  modes.message = addText(hub, "Name", "", {-400.0f, 200.0f}, {400.0f, 50.0f}, 30);
  modes.Score = addText(hub, "Coins", "", {400.0f, 200.0f}, {400.0f, 50.0f}, 30);
  bindClick(addButton(hub, "SinglePlayer", "Single player", {-220.0f, 0.0f}, modeButtonSize), modes,
            &LoadTrackSelectionScreen::SinglePlayer);
  NicknameBeforeOnline& nickname = addNicknamePrompt(scene);
  bindClick(addButton(hub, "Multiplayer", "Multiplayer", {220.0f, 0.0f}, modeButtonSize), nickname,
            [screen = engine::Ref<LoadTrackSelectionScreen>(modes)](NicknameBeforeOnline& gate) {
              gate.Through([screen] {
                if (screen) screen->Multiplayer();
              });
            });
  bindClick(addButton(hub, "MainMenu", "Main menu", {0.0f, -160.0f}, modeButtonSize), modes,
            [](LoadTrackSelectionScreen& screen) { screen.OnLoadScene(foundation::scenes::MainManu); });

  engine::SceneObject& menuObject = scene.createObject("MenuManager");
  menuObject.addComponent<engine::AudioSource>();
  auto& menu = menuObject.addComponent<foundation::MenuManager>();
  bindClick(addButton(hub, "SignOut", "Sign out", {-520.0f, 310.0f}, cornerButtonSize), menu,
            &foundation::MenuManager::OnHelpClick);

  static_cast<foundation::LoadingOverlay&>(modes) = addLoadingOverlay(canvas);
}

}  // namespace content
