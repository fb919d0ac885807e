/*
 * Runs each opening and closing as a routine whose handle is showHide_. Open and Close stop the
 * routine in progress first, so a quick reopen cannot be deactivated by the earlier hide.
 */
#include "menus/WindowWithShowHideAnimators.h"

#include "menus/SoundControllerInUI.h"
#include "platform/engine/media/Animator.h"

namespace menus {

void WindowWithShowHideAnimators::Open() {
  sceneObject().setActive(true);
  StopShowHide();
  showHide_ = startRoutine(Show());
}

void WindowWithShowHideAnimators::Close() {
  StopShowHide();
  // A window that is not shown has nothing to hide (and could not run the routine).
  if (!sceneObject().activeInHierarchy()) {
    // Clears the window's own active flag, so it stays hidden if an inactive parent is activated
    // later.
    sceneObject().setActive(false);
    return;
  }
  showHide_ = startRoutine(Hide());
}

void WindowWithShowHideAnimators::StopShowHide() { stopRoutine(showHide_); }

engine::Routine WindowWithShowHideAnimators::Show() {
  if (!isInitialized_) {
    co_await engine::WaitForSecondsRealtime{DellayFirstShow};
    // Set after the wait, so a first show stopped early waits again next time.
    isInitialized_ = true;
  }
  if (engine::Animator* animator = Animator()) animator->setTrigger("Show");
  SoundControllerInUI::PlayAudioClip(ShowClip);
  showHide_ = {};
}

engine::Routine WindowWithShowHideAnimators::Hide() {
  SoundControllerInUI::PlayAudioClip(HideClip);
  if (engine::Animator* animator = Animator()) animator->setTrigger("Hide");
  co_await engine::WaitForSecondsRealtime{DellayToDesableGO};
  showHide_ = {};
  // Deactivating ends this routine; nothing may follow.
  sceneObject().setActive(false);
}

engine::Animator* WindowWithShowHideAnimators::Animator() {
  if (!animatorLookedUp_) {
    animator_ = getComponent<engine::Animator>();
    // Recorded apart from animator_, so a missing animator is not searched for again.
    animatorLookedUp_ = true;
  }
  return animator_.get();
}

}  // namespace menus
