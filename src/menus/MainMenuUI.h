#pragma once
// The main menu window: single-player race (through the track chooser), online play, settings,
// results and quit. Its targets open through the window stack; the two race buttons set the
// hand-over's multiplayer flag first, which decides the track and car lists the choosers show.
#include "menus/WindowWithShowHideAnimators.h"
#include "platform/engine/Ref.h"

namespace engine::ui {
class Button;
}

namespace menus {

class MainMenuUI final : public WindowWithShowHideAnimators {
 public:
  engine::Ref<engine::ui::Button> StartGameButton;
  engine::Ref<engine::ui::Button> StartMultiplayerButton;
  engine::Ref<engine::ui::Button> SettingsButton;
  engine::Ref<engine::ui::Button> ResultsButton;
  engine::Ref<engine::ui::Button> QuitButton;
  engine::Ref<Window> SelectTrackWindow;
  engine::Ref<Window> MultiplayerWindow;
  engine::Ref<Window> SettingsWindow;
  engine::Ref<Window> ResultsWindow;

  void awake() override;

  void StartGame();
  void StartMultiplayer();
  void Settings();
  void Results();
  void Quit();

 private:
  void Show(const engine::Ref<Window>& window);
};

}  // namespace menus
