#pragma once
// Switches between the sign-in and the sign-up panel at once, without the message bus: OnSignUp
// hides SignIn and shows SignUp, OnSignIn the reverse. It is the sign-in scene's panel switch.
#include "foundation/LoadLoginScreen.h"

class SwitchLoginSignUp final : public foundation::LoadLoginScreen {};
