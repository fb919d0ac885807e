#pragma once
// Headless self-play: the game plays by itself through a list of steps, printing what a player
// would see (scene changes, loading progress, what each step does). Each step gets the frames it
// needs, up to its time-out; the run ends with status 0 after the last step, 1 when a step timed
// out.
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Engine;
}
namespace host {
class FrameLoop;
}

namespace app {

struct SelfPlayContext {
  engine::Engine& engine;
  std::ostream& out;
};

struct SelfPlayStep {
  std::string name;
  double timeoutSeconds = 60.0;
  // Once, when the step begins (may be empty).
  std::function<void(SelfPlayContext&)> begin;
  // Before the first frame of the step and after every frame; true when the step is done.
  std::function<bool(SelfPlayContext&)> done;
};

// Prints "scene <name> <build index>" for every scene that loads.
int runSelfPlay(host::FrameLoop& loop, engine::Engine& engine, const std::vector<SelfPlayStep>& steps,
                std::ostream& out);

class RaceTape;

// The steps in order, with the menu choices the seed gives (none: a random choice); SelfPlaySteps.cpp
// lists them. The race step records or replays through the tape when there is one.
std::vector<SelfPlayStep> selfPlaySteps(std::optional<std::uint32_t> seed, RaceTape* tape);

}  // namespace app
