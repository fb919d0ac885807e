#pragma once
// The self-play steps, one function per step file.
#include "SelfPlay.h"

namespace app {

// From launch through the splash scene's loading to the sign-in scene.
SelfPlayStep reachSignInStep();

}  // namespace app
