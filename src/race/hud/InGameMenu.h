#pragma once
// The window-based pause menu of a race: a pause button (or Escape, or button 7 of the first game
// controller) shows a blocker and the menu window and stops the game's clock; the menu continues,
// opens the settings window, restarts the scene or exits to the main menu. It also wires the
// race camera's next-view button and the car-reset button. A room race is never paused: the
// windows open but the clock runs on, and the restart button cannot be pressed.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

namespace menus {
class Window;
}

namespace race {

class InGameMenu final : public engine::Behaviour {
 public:
  static constexpr const char* pauseKey = "escape";
  static constexpr int pauseControllerButton = 7;

  engine::Ref<engine::ui::Image> BlockerImage;
  engine::Ref<engine::ui::Button> SetNextCameraButton;
  engine::Ref<engine::ui::Button> RestartCarButton;
  engine::Ref<engine::ui::Button> PauseButton;
  engine::Ref<engine::ui::Button> ContinueButton;
  engine::Ref<engine::ui::Button> RestartButton;
  engine::Ref<engine::ui::Button> SettingsButton;
  engine::Ref<engine::ui::Button> ExitButton;
  engine::Ref<menus::Window> InGameMainMenu;
  engine::Ref<menus::Window> InGameSettings;

  void Show();
  // Nothing in a room race; otherwise sets the time scale and the audio mixer that follows it.
  void SetTimeScale(float scale);
  // The main-menu window was hidden: the game goes on once no window is left in the history.
  void OnDisableMainMenu();
  void RestartScene();
  void Settings();
  void Exit();

  void start() override;
  void update() override;
  void onDestroy() override;

 private:
  void setBlockerShown(bool shown);
  bool mainMenuShown() const;
  bool subscribed_ = false;
};

}  // namespace race
