// Per-frame cost of the engine's dispatch: 10,000 behaviours with a frame call, and 1,000 timed
// routines resuming every frame. Also counts heap allocations during the measured frames, which
// must be zero in the steady state.

#include <chrono>
#include <cstdio>
#include <string>

#include <CLI/CLI.hpp>

#include "bench/engine/AllocationCounter.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"

namespace {

// The body is one multiply and add, which leaves the measured time mostly to the engine's call
// into it.
struct Spinner : engine::Behaviour {
  float angle = 0.0f;
  void update() override { angle += 90.0f * engine().time().deltaTime(); }
};

struct RoutineOwner : engine::Behaviour {
  long long ticks = 0;
  // Never returns: each resume adds one tick and suspends again until the next frame, so a routine
  // started once stays active for the whole measurement.
  engine::Routine tick() {
    while (true) {
      ++ticks;
      co_await engine::NextFrame{};
    }
  }
};

constexpr float kFrame = 1.0f / 60.0f;

struct Measure {
  double nsPerFrame;
  long long allocationsPerFrame;
};

// Steps warm-up frames first so every list has reached its size, then times the rest.
template <class Setup>
Measure measure(int frames, Setup setup) {
  // A new engine with a fixed seed for each case, so no objects carry over from the case before.
  engine::Engine engine(engine::EngineOptions{.seed = 1});
  setup(engine);
  for (int i = 0; i < 10; ++i) engine.step(kFrame);
  // Read before the clock starts, and again after it stops, so the counter reads stay outside the
  // timed span.
  const long long before = bench::allocationCount();
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < frames; ++i) engine.step(kFrame);
  const auto elapsed = std::chrono::steady_clock::now() - start;
  const long long allocated = bench::allocationCount() - before;
  // The allocation figure is a whole-number quotient: 1200 allocations over 600 frames give 2, and
  // a total smaller than the frame count gives 0.
  return {std::chrono::duration<double, std::nano>(elapsed).count() / frames, allocated / frames};
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Measures the engine's per-frame dispatch cost"};
  int frames = 600;
  int behaviours = 10000;
  int routines = 1000;
  // All three options are used as divisors below, so zero must be refused here.
  app.add_option("--frames", frames, "measured frames per case")->check(CLI::PositiveNumber);
  app.add_option("--behaviours", behaviours, "behaviours with a frame call")->check(CLI::PositiveNumber);
  app.add_option("--routines", routines, "timed routines resuming every frame")->check(CLI::PositiveNumber);
  CLI11_PARSE(app, argc, argv);

  // The cost of a frame with no objects, subtracted below so that only the added work is charged
  // to behaviours or routines.
  const Measure empty = measure(frames, [](engine::Engine&) {});
  const Measure withBehaviours = measure(frames, [&](engine::Engine& e) {
    for (int i = 0; i < behaviours; ++i) e.createObject("Spinner " + std::to_string(i)).addComponent<Spinner>();
  });
  const Measure withRoutines = measure(frames, [&](engine::Engine& e) {
    for (int i = 0; i < routines; ++i) {
      auto& owner = e.createObject("Owner " + std::to_string(i)).addComponent<RoutineOwner>();
      owner.startRoutine(owner.tick());
    }
  });

  // If 10,000 behaviours add 1,000,000 ns to the empty frame, this gives 100 ns each. Timing noise
  // can push the result below zero when the count is small.
  const double perBehaviour = (withBehaviours.nsPerFrame - empty.nsPerFrame) / behaviours;
  const double perRoutine = (withRoutines.nsPerFrame - empty.nsPerFrame) / routines;
  std::printf("empty_frame_ns=%.0f allocations_per_frame: behaviours=%lld routines=%lld\n", empty.nsPerFrame,
              withBehaviours.allocationsPerFrame, withRoutines.allocationsPerFrame);
  std::printf("behaviours=%d ns_per_behaviour_frame=%.2f routines=%d ns_per_routine_frame=%.2f\n", behaviours,
              perBehaviour, routines, perRoutine);
  return 0;
}
