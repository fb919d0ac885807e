/*
 * Binds the five main menu buttons to their handlers when the window awakes. Four handlers pass a
 * target window to Show, which hands it to the window stack, and the fifth quits the application.
 */
#include "menus/MainMenuUI.h"

#include <functional>

#include "platform/engine/ui/BindClick.h"
#include "menus/WindowsController.h"
#include "platform/engine/Engine.h"
#include "platform/kit/WorldLoading.h"

namespace menus {

void MainMenuUI::awake() {
  bindClick(StartGameButton, *this, std::mem_fn(&MainMenuUI::StartGame));
  bindClick(StartMultiplayerButton, *this, std::mem_fn(&MainMenuUI::StartMultiplayer));
  bindClick(SettingsButton, *this, std::mem_fn(&MainMenuUI::Settings));
  bindClick(ResultsButton, *this, std::mem_fn(&MainMenuUI::Results));
  bindClick(QuitButton, *this, std::mem_fn(&MainMenuUI::Quit));
  WindowWithShowHideAnimators::awake();
}

void MainMenuUI::StartGame() {
  // Set before the window opens: the track chooser reads this flag in its onEnable to pick its
  // list, so setting it later would show the wrong tracks.
  kit::WorldLoading::setMultiplayer(false);
  Show(SelectTrackWindow);
}

void MainMenuUI::StartMultiplayer() {
  kit::WorldLoading::setMultiplayer(true);
  Show(MultiplayerWindow);
}

void MainMenuUI::Settings() { Show(SettingsWindow); }

void MainMenuUI::Results() { Show(ResultsWindow); }

void MainMenuUI::Quit() { engine().application().quit(); }

void MainMenuUI::Show(const engine::Ref<Window>& window) {
  WindowsController* stack = WindowsController::Instance();
  if (stack == nullptr) {
    engine().log().error("MainMenuUI: no window stack to open a window with");
    return;
  }
  // An unassigned target is skipped without a log line.
  if (Window* present = window.get()) stack->OpenWindow(*present);
}

}  // namespace menus
