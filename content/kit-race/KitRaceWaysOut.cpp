/*
 * Fills a race's pause panel with a menu and gives the results panel a button that loads the main
 * menu scene. buildPauseMenu adds the InGameMenu component first; the two window helpers then
 * build their windows hidden, and the component's fields receive references to the buttons, the
 * blocker and both windows. No click handler is attached to the pause menu's buttons here, so
 * those fields are the link through which InGameMenu reaches them. The results button needs none
 * of this and carries its own handler.
 */
#include "content/kit-race/KitRaceWaysOut.h"

#include "content/scenes/FormWidgets.h"
#include "content/scenes/SettingsPanel.h"
#include "content/scenes/UiBuilders.h"
#include "menus/WindowWithShowHideAnimators.h"
#include "menus/WindowsController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/media/Color.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Image.h"
#include "platform/kit/KitSettings.h"
#include "platform/kit/LoadingScreen.h"
#include "race/hud/InGameMenu.h"

namespace kitrace {
namespace {

using content::addButton;

const engine::Color blockerColour{0.0f, 0.0f, 0.0f, 0.55f};
const engine::Color menuColour{0.1f, 0.11f, 0.14f, 0.94f};
const glm::vec2 menuSize{420.0f, 520.0f};
const glm::vec2 menuButtonSize{320.0f, 64.0f};

// Fills the button fields of `menu` as it builds. Button offsets step down by 80 while a button is
// 64 high, which leaves gaps of 16; a further button needs a taller menuSize.
menus::WindowWithShowHideAnimators& addPauseWindow(engine::SceneObject& panel, race::InGameMenu& menu) {
  engine::ui::Image& back = content::addImage(panel, "PauseMenu", {0.0f, 0.0f}, menuSize);
  back.setColor(menuColour);
  engine::SceneObject& window = back.sceneObject();
  content::addText(window, "Title", "Paused", {0.0f, 210.0f}, {380.0f, 60.0f}, 40);
  menu.ContinueButton = addButton(window, "Continue", "Continue", {0.0f, 120.0f}, menuButtonSize);
  menu.SettingsButton = addButton(window, "Settings", "Settings", {0.0f, 40.0f}, menuButtonSize);
  menu.SetNextCameraButton = addButton(window, "NextCamera", "Next camera", {0.0f, -40.0f}, menuButtonSize);
  menu.RestartCarButton = addButton(window, "ResetCar", "Reset car", {0.0f, -120.0f}, menuButtonSize);
  menu.ExitButton = addButton(window, "Exit", "Main menu", {0.0f, -200.0f}, menuButtonSize);
  window.setActive(false);
  return window.addComponent<menus::WindowWithShowHideAnimators>();
}

// The settings panel as a window of the pause menu: its back button steps back to the menu.
menus::WindowWithShowHideAnimators& addSettingsWindow(engine::SceneObject& panel) {
  engine::SceneObject& window = content::addPanel(panel, "PauseSettings", {0.0f, 0.0f}, content::referenceScreenSize);
  content::addSettingsPanel(panel.engine(), menus::SettingController::Placement::Window, &window.transform());
  window.setActive(false);
  return window.addComponent<menus::WindowWithShowHideAnimators>();
}

}  // namespace

// The race restarts only through the loading screen's reload of the track scene, which would drop
// the regime scene loaded with it (and so the end-of-race screen): the kit race's pause menu has no
// restart button.
void buildPauseMenu(engine::SceneObject& pausePanel) {
  engine::Scene& scene = pausePanel.scene();
  // An event system that is already current is kept, so the scene does not end up with two.
  if (engine::ui::EventSystem::current(pausePanel.engine()) == nullptr) {
    scene.createObject("EventSystem").addComponent<engine::ui::EventSystem>();
  }
  auto& menu = pausePanel.addComponent<race::InGameMenu>();
  menu.PauseButton = addButton(pausePanel, "PauseButton", "II", {580.0f, 300.0f}, {80.0f, 80.0f});
  // Added after the pause button and before the windows, so that the windows lie over it.
  engine::ui::Image& blocker = content::addImage(pausePanel, "Blocker", {0.0f, 0.0f}, content::referenceScreenSize);
  blocker.setColor(blockerColour);
  menu.BlockerImage = blocker;
  menu.InGameMainMenu = addPauseWindow(pausePanel, menu);
  menu.InGameSettings = addSettingsWindow(pausePanel);
  scene.createObject("Windows").addComponent<menus::WindowsController>();
  // Comes last, once the menu's fields are filled.
  pausePanel.setActive(true);
}

void addMainMenuButton(engine::SceneObject& resultsPanel) {
  addButton(resultsPanel, "MainMenu", "Main menu", {0.0f, -170.0f}, menuButtonSize).onClick().addListener([] {
    // The scene name is read at the click, and the handler captures nothing, so it holds no
    // reference to the panel.
    kit::LoadingScreen::instance().loadScene(kit::KitSettings::game().MainMenuSceneName);
  });
}

}  // namespace kitrace
