/*
 * Runs self-play steps in order, advancing the game by fixed frames until each is done, and stops
 * at the first that fails. The returned status is 0 when all finished and 1 otherwise.
 */
#include "SelfPlay.h"

#include <cmath>
#include <ostream>

#include "platform/engine/Engine.h"
#include "platform/host/FrameLoop.h"

namespace app {

int runSelfPlay(host::FrameLoop& loop, engine::Engine& engine, const std::vector<SelfPlayStep>& steps,
                std::ostream& out) {
  const int listener = engine.scenes().addSceneLoadedListener([&out](engine::Scene& scene, engine::LoadSceneMode) {
    out << "scene " << scene.name() << ' ' << scene.buildIndex() << std::endl;
  });
  SelfPlayContext context{engine, out};
  int status = 0;
  for (const SelfPlayStep& step : steps) {
    out << "self-play: " << step.name << std::endl;
    if (step.begin) step.begin(context);
    // The limit is counted in game frames, not by the clock, so a slow machine gets just as many.
    const long limit = std::lround(step.timeoutSeconds / host::FrameLoop::fixedFrameSeconds);
    long frame = 0;
    while (!step.done(context)) {
      // The count is tested first: with a limit of 3, done is asked four times and three frames
      // are run.
      if (frame++ == limit || engine.application().quitRequested() || !loop.stepFixed()) {
        out << "self-play: '" << step.name << "' did not finish within " << step.timeoutSeconds << " s" << std::endl;
        status = 1;
        break;
      }
    }
    if (status != 0) break;
  }
  if (status == 0) out << "self-play: done" << std::endl;
  // The listener refers to the caller's stream, so it must not stay registered after this returns.
  engine.scenes().removeSceneLoadedListener(listener);
  return status;
}

}  // namespace app
