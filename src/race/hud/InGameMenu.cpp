/*
 * Binds the pause menu's buttons to their handlers and ties the menu window to the time scale.
 * Opening goes through Show, called by the pause button or by the key polled in update. Closing
 * goes through the main window's OnDisableAction, which start installs and onDestroy removes, so
 * the blocker and the clock are restored there and the continue button only asks the windows
 * controller to go back. RestartScene and Exit restore the time scale themselves before they
 * request a scene.
 */
#include "race/hud/InGameMenu.h"

#include "menus/Window.h"
#include "menus/WindowsController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/kit/CarController.h"
#include "platform/kit/GameOptions.h"
#include "platform/kit/KitSettings.h"
#include "platform/kit/LoadingScreen.h"
#include "platform/kit/RaceCamera.h"
#include "platform/kit/RaceState.h"
#include "race/GameController.h"
#include "race/hud/RoomRaceCheck.h"

namespace race {
namespace {

// Runs `call` on a click while this menu lives.
void wire(const engine::Ref<engine::ui::Button>& button, InGameMenu& menu, void (*call)(InGameMenu&)) {
  if (engine::ui::Button* target = button.get()) {
    // The listener keeps a Ref and looks it up on each click, so it does not rely on the menu
    // outliving the button. `call` is a plain function pointer: the lambdas passed in cannot
    // capture and get the menu as an argument.
    target->onClick().addListener([self = engine::Ref<InGameMenu>(menu), call] {
      if (InGameMenu* live = self.get()) call(*live);
    });
  }
}

}  // namespace

void InGameMenu::start() {
  setBlockerShown(false);
  wire(SetNextCameraButton, *this, [](InGameMenu& menu) {
    if (auto* camera = menu.engine().findObjectOfType<kit::RaceCamera>()) camera->nextCamera();
  });
  wire(RestartCarButton, *this, [](InGameMenu&) {
    const kit::RaceState* race = kit::currentRace();
    if (kit::CarController* car = race != nullptr ? race->playerCar().get() : nullptr) car->resetPosition();
  });
  wire(PauseButton, *this, [](InGameMenu& menu) { menu.Show(); });
  wire(ContinueButton, *this, [](InGameMenu&) {
    if (auto* windows = menus::WindowsController::Instance()) windows->OnBack(false);
  });
  wire(SettingsButton, *this, [](InGameMenu& menu) { menu.Settings(); });
  wire(ExitButton, *this, [](InGameMenu& menu) { menu.Exit(); });
  if (menus::Window* mainMenu = InGameMainMenu.get()) {
    // This is a single slot that is assigned, not a list that is added to, so a callback set
    // earlier on this window is replaced.
    mainMenu->OnDisableAction = [self = engine::Ref<InGameMenu>(*this)] {
      if (InGameMenu* live = self.get()) live->OnDisableMainMenu();
    };
    // Remembered so that onDestroy clears the slot only if this menu filled it.
    subscribed_ = true;
  }
  if (inRoomRace()) {
    if (engine::ui::Button* restart = RestartButton.get()) restart->setInteractable(false);
  } else {
    wire(RestartButton, *this, [](InGameMenu& menu) { menu.RestartScene(); });
  }
}

void InGameMenu::update() {
  const menus::WindowsController* windows = menus::WindowsController::Instance();
  // While a window is current, the pause key is ignored here.
  if (windows != nullptr && windows->CurrentWindow() != nullptr) return;
  if (mainMenuShown() || kit::raceIsEnded()) return;
  const engine::Input& input = engine().input();
  if (!input.getKeyDown(pauseKey) && !input.getJoystickButtonDown(pauseControllerButton)) return;
  Show();
  // Only the key and controller path selects the button, so the menu can then be used without a
  // pointer.
  if (engine::ui::Button* resume = ContinueButton.get()) resume->select();
}

void InGameMenu::Show() {
  setBlockerShown(true);
  auto* windows = menus::WindowsController::Instance();
  if (windows != nullptr && InGameMainMenu) windows->OpenWindow(*InGameMainMenu);
  SetTimeScale(0.0f);
}

void InGameMenu::SetTimeScale(float scale) {
  if (inRoomRace()) return;
  engine().time().setTimeScale(scale);
  kit::GameOptions::updateAudioMixer();
}

void InGameMenu::OnDisableMainMenu() {
  const auto* windows = menus::WindowsController::Instance();
  // Hiding the menu does not by itself end the pause: while the history still holds a window, the
  // blocker and the zero time scale stay.
  if (windows != nullptr && windows->HasWindowsHistory()) return;
  setBlockerShown(false);
  SetTimeScale(1.0f);
}

void InGameMenu::RestartScene() {
  // The scale belongs to the engine, not to this menu, so a pause has to be undone before the
  // scene is reloaded.
  SetTimeScale(1.0f);
  kit::LoadingScreen::instance().reloadCurrentScene();
}

void InGameMenu::Settings() {
  auto* windows = menus::WindowsController::Instance();
  if (windows != nullptr && InGameSettings) windows->OpenWindow(*InGameSettings);
}

void InGameMenu::Exit() {
  // Called before LeaveRoom because SetTimeScale asks whether this is a room race.
  SetTimeScale(1.0f);
  GameController::LeaveRoom();
  kit::LoadingScreen::instance().loadScene(kit::KitSettings::game().MainMenuSceneName);
}

void InGameMenu::onDestroy() {
  stopAllRoutines();
  if (menus::Window* mainMenu = InGameMainMenu.get(); mainMenu != nullptr && subscribed_) mainMenu->OnDisableAction = nullptr;
  subscribed_ = false;
}

void InGameMenu::setBlockerShown(bool shown) {
  if (engine::ui::Image* blocker = BlockerImage.get()) blocker->sceneObject().setActive(shown);
}

bool InGameMenu::mainMenuShown() const {
  const menus::Window* mainMenu = InGameMainMenu.get();
  return mainMenu != nullptr && mainMenu->sceneObject().activeInHierarchy();
}

}  // namespace race
