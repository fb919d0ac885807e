// The dashboard, the hub after signing in: the player's name and coins, and the two mode buttons that
// store single player or multiplayer and open the garage with the loading overlay.
#include "content/scenes/FormWidgets.h"
#include "content/scenes/LoadingOverlay.h"
#include "content/scenes/SceneBuilders.h"
#include "content/scenes/UiBuilders.h"
#include "menus/trackselect/LoadTrackSelectionScreen.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/BindClick.h"
#include "platform/engine/ui/Button.h"

namespace content {

namespace {

const glm::vec2 modeButtonSize{360.0f, 96.0f};

}  // namespace

void buildDashboardScene(engine::Scene& scene) {
  engine::SceneObject& canvas = addCanvas(scene);
  engine::SceneObject& hub = addPanel(canvas, "Dashboard", {0.0f, 0.0f}, referenceScreenSize);
  auto& modes = hub.addComponent<menus::LoadTrackSelectionScreen>();
  addText(hub, "Title", "Dashboard", {0.0f, 280.0f}, {800.0f, 70.0f}, 48);
  modes.message = addText(hub, "Name", "", {-400.0f, 200.0f}, {400.0f, 50.0f}, 30);
  modes.Score = addText(hub, "Coins", "", {400.0f, 200.0f}, {400.0f, 50.0f}, 30);
  engine::ui::bindClick(addButton(hub, "SinglePlayer", "Single player", {-220.0f, 0.0f}, modeButtonSize), modes,
       &menus::LoadTrackSelectionScreen::SinglePlayer);
  engine::ui::bindClick(addButton(hub, "Multiplayer", "Multiplayer", {220.0f, 0.0f}, modeButtonSize), modes,
       &menus::LoadTrackSelectionScreen::Multiplayer);
  static_cast<foundation::LoadingOverlay&>(modes) = addLoadingOverlay(canvas);
}

}  // namespace content
