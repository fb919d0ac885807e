// Frame cost of the renderer on the kit race: a single-player race opened as the console's
// race-setup does, with the AI at the wheel of the player's car, drawn at 1280x720 (by default)
// under whatever display it is given (Xvfb with Mesa's software rendering in CI). The intro and the
// countdown run undrawn; from the start, each measured frame steps the race, draws the scene and
// the HUD through the race camera, waits for the GPU and shows it. The last line gives the time,
// draw calls and triangles per frame.

#include <chrono>
#include <cstdio>
#include <string>

#include <CLI/CLI.hpp>

#include "content/kit-race/KitRaceScenes.h"
#include "platform/engine/Engine.h"
#include "platform/frontend/WindowedFrontend.h"
#include "platform/kit/AssetFolder.h"
#include "platform/kit/DataError.h"
#include "platform/kit/KitSettings.h"
#include "platform/physics/PhysicsWorld.h"
#include "race/GameController.h"
#include "race/RaceSetup.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kStartLimit = 60.0f;  // game seconds the race may take to start
constexpr int kFirstBuildIndex = 19;

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"racing-bench-render: renders the kit race for a number of frames and prints the time per frame"};
  int frames = 300;
  int width = 1280;
  int height = 720;
  race::RaceSetupChoice choice;
  choice.rivals = 7;
  unsigned seed = 1;
  cli.add_option("--frames", frames, "frames to measure (after 10 warm-up frames)")->check(CLI::PositiveNumber);
  cli.add_option("--width", width, "window width in pixels")->check(CLI::PositiveNumber);
  cli.add_option("--height", height, "window height in pixels")->check(CLI::PositiveNumber);
  cli.add_option("--car", choice.car, "a car preset's caption (default: the first)");
  cli.add_option("--track", choice.track, "a track preset's name (default: the first)");
  cli.add_option("--rivals", choice.rivals, "AI rivals of the player's car")->capture_default_str();
  cli.add_option("--seed", seed, "random seed of the race")->capture_default_str();
  std::string screenshot;
  cli.add_option("--screenshot", screenshot, "also write the last frame to FILE.png")->type_name("FILE");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return cli.exit(error) == 0 ? 0 : 2;
  }

  engine::Engine engine(engine::EngineOptions{seed, {}, "bench", false});
  physics::PhysicsWorld physics(engine);
  try {
    kit::KitSettings::get();
    kitrace::registerKitRaceScenes(engine.scenes(), kFirstBuildIndex, kit::assetFolder());
  } catch (const kit::DataError& error) {
    std::fprintf(stderr, "racing-bench-render: %s\n", error.what());
    return 2;
  }
  std::string error;
  frontend::WindowOptions options;
  options.title = "racing-bench-render";
  options.width = width;
  options.height = height;
  options.vsync = false;
  auto front = frontend::WindowedFrontend::open(engine, options, error);
  if (!front) {
    std::fprintf(stderr, "racing-bench-render: %s\n", error.c_str());
    return 1;
  }
  if (const auto refused = race::openKitRace(choice)) {
    std::fprintf(stderr, "racing-bench-render: %s\n", refused->c_str());
    return 2;
  }
  while (!(race::GameController::InGameScene() && race::GameController::RaceIsStarted()) &&
         engine.time().time() < kStartLimit) {
    engine.step(kFrame);
  }
  if (!race::GameController::RaceIsStarted()) {
    std::fprintf(stderr, "racing-bench-render: the race did not start within %.0f s\n", kStartLimit);
    return 1;
  }
  frontend::DrawCounts drawn;
  auto run = [&](int count) {
    for (int i = 0; i < count; ++i) {
      front->beginFrame(engine);
      engine.step(kFrame);
      front->endFrame(engine);
      front->finish();
      drawn += front->lastDrawCounts();
    }
  };
  run(10);
  drawn = {};
  const auto start = std::chrono::steady_clock::now();
  run(frames);
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  if (!screenshot.empty() && !front->screenshot(engine, screenshot, error)) {
    std::fprintf(stderr, "racing-bench-render: %s\n", error.c_str());
    return 1;
  }
  const auto size = front->drawableSize();
  std::printf("renderer=%s cars=%zu\n", front->rendererName().c_str(), race::GameController::AllCars().size());
  std::printf("width=%d height=%d frames=%d\n", size.x, size.y, frames);
  // Counts are per frame, averaged over the measured frames.
  std::printf("ms_per_frame=%.2f draw_calls=%ld triangles=%ld\n", ms / frames, drawn.drawCalls / frames,
              drawn.triangles / frames);
  front.reset();
  engine.shutdown();
  return 0;
}
