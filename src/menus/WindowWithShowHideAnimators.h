#pragma once
// A window that shows and hides with its animator's "Show" and "Hide" triggers and an interface
// sound. Waits are real time, so the pause menu animates while the game's time scale is 0. The
// very first show waits DellayFirstShow (the menu's layout settles first); a hide waits
// DellayToDesableGO for its animation before the scene object is deactivated.
#include "menus/Window.h"
#include "platform/engine/Ref.h"
#include "platform/engine/media/AudioClip.h"

namespace engine {
class Animator;
}

namespace menus {

class WindowWithShowHideAnimators : public Window {
 public:
  float DellayFirstShow = 0.3f;
  float DellayToDesableGO = 0.3f;
  engine::AudioClipPtr ShowClip;
  engine::AudioClipPtr HideClip;

  void Open() override;
  void Close() override;
  // Stops a running show or hide routine where it is.
  void StopShowHide();

  bool IsInitialized() const noexcept { return isInitialized_; }
  bool IsShowingOrHiding() const noexcept { return showHide_.isRunning(); }

 private:
  engine::Routine Show();
  engine::Routine Hide();
  // The animator on this scene object, looked up on first use; nullptr when there is none.
  engine::Animator* Animator();

  engine::RoutineHandle showHide_;
  bool isInitialized_ = false;
  bool animatorLookedUp_ = false;
  engine::Ref<engine::Animator> animator_;
};

}  // namespace menus
