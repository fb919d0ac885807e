#include "menus/MainMenuUI.h"

#include <functional>

#include "menus/WindowsController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/Button.h"
#include "platform/kit/WorldLoading.h"

namespace menus {

void MainMenuUI::awake() {
  // Listeners hold the window weakly: the buttons may outlive it.
  const engine::Ref<MainMenuUI> self(*this);
  const auto bind = [&self](const engine::Ref<engine::ui::Button>& button, void (MainMenuUI::*action)()) {
    if (engine::ui::Button* present = button.get()) {
      present->onClick().addListener([self, action] {
        if (MainMenuUI* menu = self.get()) (menu->*action)();
      });
    }
  };
  bind(StartGameButton, &MainMenuUI::StartGame);
  bind(StartMultiplayerButton, &MainMenuUI::StartMultiplayer);
  bind(SettingsButton, &MainMenuUI::Settings);
  bind(ResultsButton, &MainMenuUI::Results);
  bind(QuitButton, &MainMenuUI::Quit);
  WindowWithShowHideAnimators::awake();
}

void MainMenuUI::StartGame() {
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
  if (Window* present = window.get()) stack->OpenWindow(*present);
}

}  // namespace menus
