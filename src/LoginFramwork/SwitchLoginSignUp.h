#pragma once
// Switches between the sign-in and the sign-up panel at once, without the message bus.
#include "platform/engine/Behaviour.h"

class SwitchLoginSignUp final : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> SignIn;
  engine::Ref<engine::SceneObject> SignUp;

  void OnSignUp();
  void OnSignIn();
};
