#pragma once
// The sign-in scene's switch between its sign-in and sign-up panels.
#include "platform/engine/Behaviour.h"

namespace foundation {

class LoadLoginScreen : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> SignIn;
  engine::Ref<engine::SceneObject> SignUp;

  void OnSignUp();
  void OnSignIn();
  // The scene's main-menu button is wired here; it leaves the player on the sign-in scene.
  void LoadMainMenu() {}
};

}  // namespace foundation
