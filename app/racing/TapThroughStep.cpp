/*
 * Builds steps whose done callback does the work: it checks the goal, then tries at most one tap
 * per call, and after the last tap only waits.
 */
#include "TapThroughStep.h"

#include <memory>

#include "TapWidget.h"
#include "platform/engine/Engine.h"

namespace app {

namespace {

struct TapProgress {
  std::size_t next = 0;
  int settled = 0;
};

}  // namespace

std::function<bool(SelfPlayContext&)> sceneIs(std::string name) {
  return [name = std::move(name)](SelfPlayContext& context) { return context.engine.scenes().activeScene().name() == name; };
}

SelfPlayStep tapThroughStep(std::string name, std::vector<Tap> taps, std::function<bool(SelfPlayContext&)> goal,
                            double timeoutSeconds) {
  // Shared, because copies of the std::function must advance the same counters.
  auto progress = std::make_shared<TapProgress>();
  SelfPlayStep step;
  step.name = std::move(name);
  step.timeoutSeconds = timeoutSeconds;
  step.done = [progress, taps = std::move(taps), goal = std::move(goal)](SelfPlayContext& context) {
    if (goal(context)) return true;
    if (progress->next == taps.size()) return false;
    const Tap& tap = taps[progress->next];
    // With settleFrames 2, two calls only count and the third taps. A failed tap is retried on the
    // next call without settling again.
    if (progress->settled++ < tap.settleFrames) return false;
    if (tap.before) tap.before(context);
    if (tapWidget(context.engine, tap.path)) {
      ++progress->next;
      progress->settled = 0;
    }
    return false;
  };
  return step;
}

}  // namespace app
