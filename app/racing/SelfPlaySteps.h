#pragma once
// The self-play steps, one function per step (the menu steps share MenuSteps.cpp).
#include <cstdint>
#include <optional>
#include <vector>

#include "PlayChoice.h"
#include "SelfPlay.h"

namespace app {

// From launch through the splash scene's loading to the sign-in scene.
SelfPlayStep reachSignInStep();
// On the sign-in scene: signs in the player remembered from an earlier run, or signs up a new
// local player and signs in with remember-me on; done on the dashboard.
SelfPlayStep signInPlayerStep();
// Dashboard -> garage -> track screen -> the race scene, by taps. The tape (when there is one)
// seeds the race just before the track screen's play button opens it.
SelfPlayStep singlePlayerStep();
SelfPlayStep garageStep(const PlayChoice& choice);
SelfPlayStep trackStep(const PlayChoice& choice, RaceTape* tape);
// The city race, driven by the AI (or by the tape's replay, or recorded by the tape), until the
// results scene follows; prints every car's lap times to the millisecond.
SelfPlayStep cityRaceStep(RaceTape* tape);
// The results scene: the posted total and the board, then on to the main menu.
SelfPlayStep leaderBoardStep();
// From the main menu through the showroom, a kit race, the settings and the launcher's lobby, back
// to the dashboard (MenuTourSteps.cpp).
std::vector<SelfPlayStep> menuTourSteps();

}  // namespace app
