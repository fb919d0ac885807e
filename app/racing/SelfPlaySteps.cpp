// The self-play steps in the order they run. Each step is defined in its own file.
#include "SelfPlay.h"
#include "SelfPlaySteps.h"

namespace app {

std::vector<SelfPlayStep> selfPlaySteps(RaceTape* tape) {
  return {
      reachSignInStep(),
      signInPlayerStep(),
      kitRaceStep(tape),
  };
}

}  // namespace app
