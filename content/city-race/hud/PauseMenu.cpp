/*
 * Builds the window pause menu on a canvas of its own and passes its widgets to a race::InGameMenu
 * component, which the caller gets back through the handles. The menu, camera and car-reset
 * buttons go under the heads-up display instead, but are stored in the same component. The clicks
 * of the main window's buttons are not bound here; the component only receives the buttons. The
 * two buttons of the settings window do get their handlers here.
 */
#include "content/city-race/hud/HudPanels.h"
#include "content/city-race/hud/HudWidgets.h"
#include "content/scenes/FormWidgets.h"
#include "content/scenes/Theme.h"
#include "content/scenes/UiBuilders.h"
#include "menus/WindowWithShowHideAnimators.h"
#include "menus/WindowsController.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/BindClick.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "race/hud/InGameMenu.h"

namespace cityrace::hud {
namespace {

constexpr int pauseMenuSortingOrder = 20;  // above the HUD and the countdown
const glm::vec2 topButtonSize{96.0f, 90.0f};
const glm::vec2 menuButtonSize{360.0f, 64.0f};

// A window of the window stack: a pane in the middle of the screen with a title at the top.
menus::WindowWithShowHideAnimators& addWindow(engine::SceneObject& canvas, const char* name, const char* title,
                                              glm::vec2 size) {
  engine::ui::Image& pane = content::addImage(canvas, name, {0.0f, 0.0f}, size);
  content::theme::apply(pane, content::theme::Kind::Panel);
  // Positions count from the pane's middle, so half the height less 44 puts the title 44 below the
  // top edge: at 166 in the 420 high main window and at 106 in the 300 high settings window.
  addLabel(pane.sceneObject(), "Title", title, {0.0f, size.y / 2.0f - 44.0f}, {size.x - 40.0f, 60.0f}, 40, colours::accent);
  return pane.sceneObject().addComponent<menus::WindowWithShowHideAnimators>();
}

engine::Ref<engine::ui::Button> addMenuButton(menus::Window& window, const char* name, const char* label, float y) {
  return content::addButton(window.sceneObject(), name, label, {0.0f, y}, menuButtonSize);
}

}  // namespace

void addPauseMenu(engine::SceneObject& display, race::ResumeController& handlers, RaceHud& handles) {
  engine::SceneObject& canvas = display.scene().createObject("PauseMenuCanvas");
  canvas.addComponent<engine::ui::RectTransform>();
  canvas.addComponent<engine::ui::Canvas>().setSortingOrder(pauseMenuSortingOrder);
  auto& menu = canvas.addComponent<race::InGameMenu>();
  handles.inGameMenu = menu;

  engine::ui::Image& blocker = content::addImage(canvas, "Blocker", {0.0f, 0.0f}, content::referenceScreenSize);
  blocker.setColor(colours::shade);
  stretch(blocker.sceneObject());
  menu.BlockerImage = blocker;

  auto& main = addWindow(canvas, "InGameMainMenu", "PAUSED", {460.0f, 420.0f});
  // The rows step down by 80 and a button is 64 high, which leaves 16 between two of them. The
  // last one ends at -182, still inside the pane's lower edge at -210.
  menu.ContinueButton = addMenuButton(main, "Continue", "CONTINUE", 90.0f);
  menu.RestartButton = addMenuButton(main, "Restart", "RESTART RACE", 10.0f);
  menu.SettingsButton = addMenuButton(main, "Settings", "SETTINGS", -70.0f);
  menu.ExitButton = addMenuButton(main, "Exit", "EXIT TO MAIN MENU", -150.0f);
  menu.InGameMainMenu = main;

  auto& settings = addWindow(canvas, "InGameSettings", "SETTINGS", {460.0f, 300.0f});
  bindSettingsButton(addMenuButton(settings, "DisplayAndSound", "DISPLAY AND SOUND", 30.0f), handlers);
  // The stack is looked up at the click, because buildRaceHud creates it after this menu. Without
  // an instance the press does nothing.
  engine::ui::bindClick(addMenuButton(settings, "Back", "BACK", -60.0f), settings, [](menus::Window&) {
    if (auto* windows = menus::WindowsController::Instance()) windows->OnBack(false);
  });
  menu.InGameSettings = settings;

  // The pause button takes 16 to 100 from the right edge, so this one starts at 108. The next two
  // follow in steps of 104, a width of 96 and a gap of 8.
  menu.PauseButton = addHudButton(display, "MenuButton", "MENU", {1.0f, 1.0f}, {-108.0f, -16.0f}, topButtonSize, colours::tool);
  menu.SetNextCameraButton =
      addHudButton(display, "CameraButton", "CAMERA", {1.0f, 1.0f}, {-212.0f, -16.0f}, topButtonSize, colours::tool);
  menu.RestartCarButton =
      addHudButton(display, "ResetButton", "RESET", {1.0f, 1.0f}, {-316.0f, -16.0f}, topButtonSize, colours::tool);
}

}  // namespace cityrace::hud
