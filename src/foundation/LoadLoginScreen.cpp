#include "foundation/LoadLoginScreen.h"

namespace foundation {

namespace {
void show(const engine::Ref<engine::SceneObject>& panel, bool visible) {
  if (panel) panel->setActive(visible);
}
}  // namespace

void LoadLoginScreen::OnSignUp() {
  show(SignIn, false);
  show(SignUp, true);
}

void LoadLoginScreen::OnSignIn() {
  show(SignIn, true);
  show(SignUp, false);
}

}  // namespace foundation
