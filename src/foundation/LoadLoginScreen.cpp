/*
 * Switches between two panels; each handler sets both, so the result does not depend on what was
 * shown before.
 */
#include "foundation/LoadLoginScreen.h"

#include "platform/engine/Shown.h"

namespace foundation {

void LoadLoginScreen::OnSignUp() {
  engine::setShown(SignIn, false);
  engine::setShown(SignUp, true);
}

void LoadLoginScreen::OnSignIn() {
  engine::setShown(SignIn, true);
  engine::setShown(SignUp, false);
}

}  // namespace foundation
