// The self-play steps in the order they run.
#include "SelfPlay.h"
#include "SelfPlaySteps.h"

namespace app {

std::vector<SelfPlayStep> selfPlaySteps(std::optional<std::uint32_t> seed, RaceTape* tape) {
  const PlayChoice choice = choosePlay(seed);
  return {
      reachSignInStep(),      signInPlayerStep(),  singlePlayerStep(), garageStep(choice), trackStep(choice, tape),
      cityRaceStep(tape),     leaderBoardStep(),
  };
}

}  // namespace app
