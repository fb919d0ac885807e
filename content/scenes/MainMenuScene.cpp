// The main menu scene: the window stack over the main menu, the track chooser and the car chooser
// (turntable spot on a floor under a turning stand, colour panel), the online window (room list and
// room screens), the settings window (a copy of the settings panel) and the results window (the
// player's bests). Every window starts hidden; the stack opens the main menu, or the online window when the player is
// still in a room. The main menu leads back to the dashboard and signs out; the first online play
// asks for a nickname.
#include <string>

#include "LoginFramwork/NicknameBeforeOnline.h"
#include "content/scenes/BestResultsWindow.h"
#include "content/scenes/CarParamsTexts.h"
#include "content/scenes/FormWidgets.h"
#include "content/scenes/NicknamePrompt.h"
#include "content/scenes/OnlineWindow.h"
#include "content/scenes/MenuBackdrop.h"
#include "content/scenes/Theme.h"
#include "content/scenes/SceneBuilders.h"
#include "content/scenes/SettingsPanel.h"
#include "content/scenes/ShowroomCamera.h"
#include "content/scenes/SignOutButton.h"
#include "content/scenes/TurningStand.h"
#include "content/scenes/UiBuilders.h"
#include "foundation/SceneCatalogue.h"
#include "menus/CarSetColorUI.h"
#include "menus/ColorPresentUI.h"
#include "menus/MainMenuUI.h"
#include "menus/SelectCarMenuUI.h"
#include "menus/SelectTrackMenuUI.h"
#include "menus/WindowsController.h"
#include "multiplayer/lobby/CheckRoomInMainMenu.h"
#include "multiplayer/lobby/LobbyManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/media/Camera.h"
#include "platform/engine/media/MeshPrimitives.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/kit/DrawnMesh.h"
#include "platform/physics/BoxCollider.h"
#include "race/results/BestResultsUI.h"

namespace content {

namespace {

using Orvane::Script::LoginFramwork::NicknameBeforeOnline;

const glm::vec2 menuButtonSize{320.0f, 64.0f};
const glm::vec2 stepButtonSize{96.0f, 96.0f};
const glm::vec2 panelSize{380.0f, 260.0f};
const glm::vec2 swatchSize{40.0f, 40.0f};
const glm::vec3 turntableSize{8.0f, 0.2f, 8.0f};
constexpr float standRadius = 3.0f;
constexpr float standHeight = 0.1f;

// Makes a full-screen window that starts hidden. Components are added to it while it is inactive,
// and it stays so until something opens it.
engine::SceneObject& addWindowPanel(engine::SceneObject& canvas, std::string name) {
  engine::SceneObject& window = addPanel(canvas, std::move(name), {0.0f, 0.0f}, referenceScreenSize);
  window.setActive(false);
  return window;
}

void backInTheStack() {
  if (menus::WindowsController* present = menus::WindowsController::Instance()) present->OnBack(false);
}

// The settings panel as a window: its back button steps back in the stack.
menus::WindowWithShowHideAnimators& addSettingsWindow(engine::SceneObject& canvas) {
  engine::SceneObject& window = addWindowPanel(canvas, "SettingsWindow");
  addSettingsPanel(canvas.engine(), menus::SettingController::Placement::Window, &window.transform());
  return window.addComponent<menus::WindowWithShowHideAnimators>();
}

race::BestResultsUI& addResultsWindow(engine::SceneObject& canvas) {
  const BestResultsWindow results = addBestResultsWindow(canvas, "Results");
  results.close.onClick().addListener(backInTheStack);
  return results.window;
}

// The select button with its caption, and the holders of a locked item's price or track.
void addShopParts(menus::WindowWithShopLogic& shop, engine::SceneObject& window, glm::vec2 selectPosition) {
  engine::ui::Button& select = addButton(window, "Select", "Select", selectPosition, {240.0f, 64.0f});
  shop.SelectButton = select;
  shop.ButtonText = select.sceneObject().transform().find("Text")->sceneObject().getComponent<engine::ui::Text>();
  engine::SceneObject& locked = addPanel(window, "Locked", {selectPosition.x, selectPosition.y + 70.0f}, {400.0f, 50.0f});
  engine::SceneObject& price = addPanel(locked, "Price", {0.0f, 0.0f}, {400.0f, 50.0f});
  engine::SceneObject& track = addPanel(locked, "CompleteTrack", {0.0f, 0.0f}, {400.0f, 50.0f});
  shop.LockedHolder = locked;
  shop.PriceHolder = price;
  shop.CompleteTrackHolder = track;
  shop.PriceText = addText(price, "PriceText", "", {0.0f, 0.0f}, {400.0f, 50.0f}, 28);
  shop.CompleteTrackText = addText(track, "CompleteTrackText", "", {0.0f, 0.0f}, {400.0f, 50.0f}, 24);
  shop.UnlockedState.ButtonStr = "Select";
  shop.MoneyLockState.ButtonStr = "Buy";
  shop.TrackLockState.ButtonStr = "Locked";
  // The window sets the button's colours by lock state: select is the screen's main action, buy an
  // ordinary one, and a locked item looks idle.
  shop.UnlockedState.ColorBlock = theme::lookOf(theme::Kind::PrimaryButton).states;
  shop.MoneyLockState.ColorBlock = theme::lookOf(theme::Kind::Button).states;
  shop.TrackLockState.ColorBlock = theme::lookOf(theme::Kind::Button).states;
  shop.TrackLockState.ColorBlock.normal = theme::palette::idle;
}

// The disc the shown car turns on: a stripe across it shows the turn.
void addTurningStand(engine::Scene& scene, menus::SelectCarMenuUI& chooser) {
  engine::Engine& engine = scene.engine();
  engine::SceneObject& stand = scene.createObject("TurningStand");
  stand.addComponent<TurningStand>().chooser = chooser;
  const auto part = [&](const char* name, engine::MeshPtr mesh, engine::Color color, float y) {
    kit::meshChild(engine, stand.transform(), name, std::move(mesh), kit::plainMaterial(name, color, 0.6f))
        .transform()
        .setLocalPosition({0.0f, y, 0.0f});
  };
  part("StandDisc", engine::meshes::cylinder(standRadius, standHeight, 48), {0.55f, 0.57f, 0.61f, 1.0f}, -0.5f * standHeight);
  part("StandRim", engine::meshes::cylinder(standRadius + 0.08f, 0.06f, 48), {0.95f, 0.55f, 0.12f, 1.0f}, -0.04f);
  part("StandStripe", engine::meshes::box({2.0f * standRadius - 0.4f, 0.02f, 0.3f}), {0.8f, 0.82f, 0.86f, 1.0f}, 0.0f);
}

menus::SelectCarMenuUI& addCarChooser(engine::Scene& scene, engine::SceneObject& canvas) {
  engine::SceneObject& window = addWindowPanel(canvas, "CarSelect");
  auto& chooser = window.addComponent<menus::SelectCarMenuUI>();
  chooser.CarPosition = scene.createObject("CarSpot").transform();
  // The floor the displayed car stands on; without it a kit car would fall out of the showroom.
  engine::SceneObject& turntable = scene.createObject("Turntable");
  turntable.transform().setPosition({0.0f, -turntableSize.y * 0.5f, 0.0f});
  turntable.addComponent<physics::BoxCollider>().size = turntableSize;
  addTurningStand(scene, chooser);
  chooser.CarCaptionText = addText(window, "Caption", "", {0.0f, 280.0f}, {600.0f, 60.0f}, 40);
  chooser.SetPrevCarButton = addButton(window, "PrevCar", "<", {-560.0f, 0.0f}, stepButtonSize);
  chooser.SetNextCarButton = addButton(window, "NextCar", ">", {560.0f, 0.0f}, stepButtonSize);
  addShopParts(chooser, window, {0.0f, -300.0f});

  chooser.SelectParamsPanelButton = addButton(window, "ParamsTab", "Parameters", {300.0f, 200.0f}, {180.0f, 56.0f});
  chooser.SelectColorPanelButton = addButton(window, "ColorsTab", "Colours", {490.0f, 200.0f}, {180.0f, 56.0f});
  engine::ui::Image& tabHighlight = addImage(window, "TabHighlight", {300.0f, 168.0f}, {180.0f, 8.0f});
  tabHighlight.setColor(theme::palette::accent);
  chooser.SelectedButtonBackground = tabHighlight.transform();
  chooser.ShownPanelPos = *addPanel(window, "ShownPanelPos", {320.0f, 20.0f}, panelSize).getComponent<engine::ui::RectTransform>();
  chooser.HiddenPanelPos = *addPanel(window, "HiddenPanelPos", {320.0f, -520.0f}, panelSize).getComponent<engine::ui::RectTransform>();

  engine::ui::Image& paramsPane = addImage(window, "Params", {320.0f, 20.0f}, panelSize);
  theme::apply(paramsPane, theme::Kind::Panel);
  engine::SceneObject& params = paramsPane.sceneObject();
  auto& texts = params.addComponent<CarParamsTexts>();
  texts.DriveText = addText(params, "Drive", "", {0.0f, 75.0f}, {360.0f, 44.0f}, 28);
  texts.GearsText = addText(params, "Gears", "", {0.0f, 25.0f}, {360.0f, 44.0f}, 28);
  texts.TorqueText = addText(params, "Torque", "", {0.0f, -25.0f}, {360.0f, 44.0f}, 28);
  texts.MassText = addText(params, "Mass", "", {0.0f, -75.0f}, {360.0f, 44.0f}, 28);
  chooser.CarParammsPanel = texts;

  // The colour panel starts hidden below the screen.
  engine::ui::Image& colorsPane = addImage(window, "Colors", {320.0f, -520.0f}, panelSize);
  theme::apply(colorsPane, theme::Kind::Panel);
  engine::SceneObject& colors = colorsPane.sceneObject();
  engine::ui::Image& swatchImage = addImage(colors, "Swatch", {-160.0f, 0.0f}, swatchSize);
  engine::SceneObject& swatch = swatchImage.sceneObject();
  swatch.addComponent<engine::ui::Button>().setTargetGraphic(&swatchImage);
  auto& present = swatch.addComponent<menus::ColorPresentUI>();
  present.MainColorImage = addImage(swatch, "Main", {0.0f, 0.0f}, {32.0f, 32.0f});
  present.SmoothnessImage = addImage(swatch, "Smoothness", {0.0f, 10.0f}, {32.0f, 10.0f});
  present.SelectedObject = addImage(swatch, "Mark", {0.0f, -26.0f}, {40.0f, 6.0f}).sceneObject();
  for (engine::ui::Image* image : {present.MainColorImage.get(), present.SmoothnessImage.get()}) image->setRaycastTarget(false);
  auto& panel = colors.addComponent<menus::CarSetColorUI>();
  panel.ColorPresentRef = present;
  chooser.CarSetColorPanel = panel;
  return chooser;
}

// Takes the car chooser because this window leads on to it, so that one has to be built first.
menus::SelectTrackMenuUI& addTrackChooser(engine::SceneObject& canvas, menus::SelectCarMenuUI& cars) {
  engine::SceneObject& window = addWindowPanel(canvas, "TrackSelect");
  auto& chooser = window.addComponent<menus::SelectTrackMenuUI>();
  chooser.TrackCaptionText = addText(window, "TrackName", "", {0.0f, 120.0f}, {700.0f, 60.0f}, 40);
  chooser.RegimeCaptionText = addText(window, "RegimeName", "", {0.0f, 60.0f}, {700.0f, 50.0f}, 28);
  chooser.SetPrevTrackButton = addButton(window, "PrevTrack", "<", {-560.0f, 0.0f}, stepButtonSize);
  chooser.SetNextTrackButton = addButton(window, "NextTrack", ">", {560.0f, 0.0f}, stepButtonSize);
  addShopParts(chooser, window, {0.0f, -300.0f});
  // Has to come after addShopParts, which sets this caption to "Select" and would overwrite it.
  chooser.UnlockedState.ButtonStr = "Next";
  chooser.SelectCarMenu = cars;
  return chooser;
}

// The online button is bound by the scene, not by the menu: the first online play asks for a
// nickname before the online window opens (and reads it).
menus::MainMenuUI& addMainMenu(engine::SceneObject& canvas, NicknameBeforeOnline& nickname) {
  engine::SceneObject& window = addWindowPanel(canvas, "MainMenu");
  auto& menu = window.addComponent<menus::MainMenuUI>();
  styleTitle(addText(window, "Title", "Main menu", {0.0f, 260.0f}, {800.0f, 70.0f}, 48));
  menu.StartGameButton = addButton(window, "StartGame", "Single player", {0.0f, 120.0f}, menuButtonSize);
  makePrimary(*menu.StartGameButton.get());
  bindOnlineClick(addButton(window, "StartMultiplayer", "Multiplayer", {0.0f, 40.0f}, menuButtonSize), nickname, menu,
                  &menus::MainMenuUI::StartMultiplayer);
  menu.SettingsButton = addButton(window, "Settings", "Settings", {0.0f, -40.0f}, menuButtonSize);
  menu.ResultsButton = addButton(window, "Results", "Results", {0.0f, -120.0f}, menuButtonSize);
  menu.QuitButton = addButton(window, "Quit", "Quit", {0.0f, -200.0f}, menuButtonSize);
  addButton(window, "Dashboard", "Dashboard", {0.0f, -280.0f}, menuButtonSize)
      .onClick()
      .addListener([&engine = canvas.engine()] { engine.scenes().loadScene(foundation::scenes::Dashboard); });
  addSignOutButton(window, {520.0f, 310.0f});
  addButton(window, "Showroom", "Showroom", {520.0f, 220.0f}, {220.0f, 56.0f})
      .onClick()
      .addListener([&engine = canvas.engine()] { engine.scenes().loadScene(showroomSceneName); });
  return menu;
}

// The camera looks at the menu's backdrop, or at the turntable spot while the car chooser is open.
void addShowroomCamera(engine::Scene& scene) {
  const auto view = [&scene](std::string name, glm::vec3 position) -> engine::Transform& {
    engine::Transform& placed = scene.createObject(std::move(name)).transform();
    // The position comes first because lookAt turns the transform from where it stands. Both views
    // aim at a point 0.6 above the floor.
    placed.setPosition(position);
    placed.lookAt({0.0f, 0.6f, 0.0f});
    return placed;
  };
  engine::Transform& menuView = view("MenuView", {0.0f, 4.0f, -12.0f});
  // About 6.1 from the aimed point against about 12.5 for the menu view, so the car appears
  // roughly twice as large.
  engine::Transform& carView = view("CarSelectView", {-2.5f, 1.6f, -5.5f});
  engine::SceneObject& camera = scene.createObject("Main Camera");
  camera.setTag("MainCamera");
  camera.addComponent<engine::Camera>();
  auto& showroom = camera.addComponent<ShowroomCamera>();
  showroom.MenuView = menuView;
  showroom.CarSelectView = carView;
}

}  // namespace

void buildMainMenuScene(engine::Scene& scene) {
  addShowroomCamera(scene);
  addBackdrop(scene, BackdropPicture::None);
  engine::SceneObject& canvas = addCanvas(scene);
  menus::MainMenuUI& menu = addMainMenu(canvas, addNicknamePrompt(scene));
  menus::SelectCarMenuUI& cars = addCarChooser(scene, canvas);
  menus::SelectTrackMenuUI& tracks = addTrackChooser(canvas, cars);
  menu.SelectTrackWindow = tracks;
  multiplayer::LobbyManager& online = addOnlineWindow(canvas, tracks, cars);
  menu.MultiplayerWindow = online;
  menu.SettingsWindow = addSettingsWindow(canvas);
  menu.ResultsWindow = addResultsWindow(canvas);

  engine::ui::Button& back = addButton(canvas, "Back", "Back", {-540.0f, 320.0f}, {180.0f, 56.0f});
  engine::SceneObject& holder = scene.createObject("Windows");
  holder.setActive(false);
  auto& stack = holder.addComponent<menus::WindowsController>();
  stack.MainWindow = menu;
  stack.BackButton = back.sceneObject();
  back.onClick().addListener(backInTheStack);
  holder.setActive(true);
  // A player back from a room race lands on the room screen again.
  scene.createObject("RoomCheck").addComponent<multiplayer::CheckRoomInMainMenu>().LobbyManager = online;
}

}  // namespace content
