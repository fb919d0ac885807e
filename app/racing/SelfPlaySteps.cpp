// The self-play steps in the order they run.
#include "SelfPlay.h"
#include "SelfPlaySteps.h"

#include <utility>

namespace app {

std::vector<SelfPlayStep> selfPlaySteps(std::optional<std::uint32_t> seed, RaceTape* tape) {
  // Drawn once, so the garage and track steps follow the same choice.
  const PlayChoice choice = choosePlay(seed);
  std::vector<SelfPlayStep> steps{
      reachSignInStep(),      signInPlayerStep(),  singlePlayerStep(), garageStep(choice), trackStep(choice, tape),
      cityRaceStep(tape),     leaderBoardStep(),
  };
  // The tour's first tap is on the main menu, so it has to come after leaderBoardStep.
  for (SelfPlayStep& step : menuTourSteps()) steps.push_back(std::move(step));
  return steps;
}

}  // namespace app
