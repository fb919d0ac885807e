#pragma once
// The self-play steps, one function per step file.
#include "SelfPlay.h"

namespace app {

// From launch through the splash scene's loading to the sign-in scene.
SelfPlayStep reachSignInStep();
// On the sign-in scene: signs in the player remembered from an earlier run, or signs up a new
// local player and signs in with remember-me on; done on the dashboard.
SelfPlayStep signInPlayerStep();
// On to a kit race with the player's car driven by the AI, or by the tape's replay, or recorded by
// the tape, until the race ends; prints every car's lap times to the millisecond.
SelfPlayStep kitRaceStep(RaceTape* tape);

}  // namespace app
