/*
 * Keeps currentWindow_ and WindowsHistory in step as windows open and step back. OpenWindow closes
 * the current window, appends the new one and opens it; OnBack removes the last entry and reopens
 * the one before, or MainWindow. update turns key presses into OnBack calls and refreshes the back
 * button each frame.
 */
#include "menus/WindowsController.h"

#include "menus/Window.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"

namespace menus {

void WindowsController::AwakeSingleton() {
  // Hides the windows so that start can show MainWindow alone.
  for (Window* window : engine().findObjectsOfType<Window>()) window->sceneObject().setActive(false);
}

void WindowsController::start() {
  if (Window* main = MainWindow.get()) {
    currentWindow_ = main;
    main->Open();
  }
}

void WindowsController::update() {
  if (HasNewWindowInFrame) {
    HasNewWindowInFrame = false;
  } else {
    const engine::Input& input = engine().input();
    const bool backPressed = input.getKeyDown(backKey) || input.getJoystickButtonDown(backControllerButton);
    // On MainWindow, or with no current window, the back key does nothing.
    if (backPressed && currentWindow_ && currentWindow_.get() != MainWindow.get()) OnBack(false);
  }
  if (engine::SceneObject* button = BackButton.get()) button->setActive(HasWindowsHistory());
}

void WindowsController::OpenWindow(Window& window) {
  if (currentWindow_.get() == &window) return;
  if (Window* current = currentWindow_.get()) current->Close();
  WindowsHistory.emplace_back(window);
  currentWindow_ = window;
  window.Open();
  HasNewWindowInFrame = true;
}

void WindowsController::OnBack(bool ignoreCustomBackAction) {
  Window* current = currentWindow_.get();
  if (!ignoreCustomBackAction && current != nullptr && current->CustomBackAction) {
    // The custom action takes over entirely: the history and the current window stay unless it
    // changes them itself.
    current->CustomBackAction();
    return;
  }
  if (!WindowsHistory.empty()) WindowsHistory.pop_back();
  if (current != nullptr) current->Close();
  // A window destroyed since it was opened is no longer a place to go back to.
  while (!WindowsHistory.empty() && !WindowsHistory.back()) WindowsHistory.pop_back();
  // With A then B opened, the first back leads to A, the second to MainWindow.
  currentWindow_ = WindowsHistory.empty() ? MainWindow : WindowsHistory.back();
  if (Window* next = currentWindow_.get()) next->Open();
}

void WindowsController::CloseCurrent() {
  if (Window* current = currentWindow_.get()) current->Close();
  currentWindow_ = nullptr;
}

}  // namespace menus
