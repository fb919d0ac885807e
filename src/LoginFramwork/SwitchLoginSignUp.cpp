/*
 * Swaps the two panels by hiding one before showing the other, and skips a panel that is not set.
 */
#include "LoginFramwork/SwitchLoginSignUp.h"

namespace {

void show(const engine::Ref<engine::SceneObject>& panel, bool shown) {
  if (panel) panel->setActive(shown);
}

}  // namespace

void SwitchLoginSignUp::OnSignUp() {
  show(SignIn, false);
  show(SignUp, true);
}

void SwitchLoginSignUp::OnSignIn() {
  show(SignUp, false);
  show(SignIn, true);
}
