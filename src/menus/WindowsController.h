#pragma once
// The window stack of a menu: one current window, the history of opened windows (the last entry is
// the current one), and the back step on the device's back key (Escape, or button 1 of the first
// game controller) or on the back button, which is shown while there is history. MainWindow is
// shown when the history is empty and is never in it.
#include <vector>

#include "foundation/Singleton.h"
#include "platform/engine/Ref.h"

namespace menus {

class Window;

class WindowsController final : public foundation::Singleton<WindowsController> {
 public:
  static constexpr const char* backKey = "escape";
  static constexpr int backControllerButton = 1;

  engine::Ref<Window> MainWindow;
  engine::Ref<engine::SceneObject> BackButton;

  void OpenWindow(Window& window);
  // Runs the current window's CustomBackAction instead, unless told to ignore it.
  void OnBack(bool ignoreCustomBackAction);
  void CloseCurrent();

  Window* CurrentWindow() const noexcept { return currentWindow_.get(); }
  bool HasWindowsHistory() const noexcept { return !WindowsHistory.empty(); }
  const std::vector<engine::Ref<Window>>& History() const noexcept { return WindowsHistory; }

  void start() override;
  void update() override;

 protected:
  void AwakeSingleton() override;

 private:
  std::vector<engine::Ref<Window>> WindowsHistory;
  // Set by OpenWindow, so the key press that opened a window cannot also close it.
  bool HasNewWindowInFrame = false;
  engine::Ref<Window> currentWindow_;
};

}  // namespace menus
