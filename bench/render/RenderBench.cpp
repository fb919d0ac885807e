// Frame cost of the renderer on a city race: a single-player race scene opened as the track
// screen's play button opens it (the garage's car in the statics, the control mode "Automatic", so
// the AI drives it), drawn at 1280x720 (by default) under whatever display it is given (Xvfb with
// Mesa's software rendering in CI). The intro and the countdown run undrawn; from the start, each
// measured frame steps the race, draws the scene and the HUD through the race camera, waits for the
// GPU and shows it. The last line gives the time, draw calls and triangles per frame; the line
// before it the processor time per frame of all the program's threads.

#include <chrono>
#include <cstdio>
#include <string>

#include <sys/resource.h>

#include <CLI/CLI.hpp>

#include "content/cars/GarageCars.h"
#include "content/city-race/CityRaceScene.h"
#include "foundation/PreferenceKeys.h"
#include "foundation/SceneCatalogue.h"
#include "menus/garage/CarSelectionController.h"
#include "platform/engine/Engine.h"
#include "platform/frontend/WindowedFrontend.h"
#include "platform/kit/AssetFolder.h"
#include "platform/kit/DataError.h"
#include "platform/kit/KitSettings.h"
#include "platform/physics/PhysicsWorld.h"
#include "race/GameController.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Processor time of every thread of the program (the software renderer's among them), in ms: on a
// busy machine it moves far less than the time on the clock.
double processorMs() {
  rusage used{};
  getrusage(RUSAGE_SELF, &used);
  const auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_usec) / 1000.0; };
  return ms(used.ru_utime) + ms(used.ru_stime);
}
constexpr float kStartLimit = 60.0f;  // game seconds the race may take to start

// The garage's choice as the garage leaves it, and the race scene with the scenes it leads to as
// empty stand-ins (the bench ends before the results). A scene with no track file is a
// kit::DataError naming the file.
void registerCityRace(engine::Engine& engine, const std::string& scene, const std::string& car) {
  namespace keys = foundation::keys;
  engine.preferences().setString(keys::Singleplayer, keys::singlePlayerMode);
  engine.preferences().setString(keys::SelectedToggle, keys::controlAutomatic);
  menus::CarSelectionController::SelectedVechile = car;
  engine.scenes().registerScene(1, foundation::scenes::LeaderBoard, [](engine::Scene&) {});
  engine.scenes().registerScene(2, foundation::scenes::MainManu, [](engine::Scene&) {});
  engine.scenes().registerScene(3, scene, cityrace::cityRaceScene(scene));
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"racing-bench-render: renders a city race for a number of frames and prints the time per frame"};
  int frames = 300;
  int width = 1280;
  int height = 720;
  std::string scene = "GamePlay";
  std::string car = "Jeep";
  unsigned seed = 1;
  cli.add_option("--frames", frames, "frames to measure (after 10 warm-up frames)")->check(CLI::PositiveNumber);
  cli.add_option("--width", width, "window width in pixels")->check(CLI::PositiveNumber);
  cli.add_option("--height", height, "window height in pixels")->check(CLI::PositiveNumber);
  cli.add_option("--scene", scene, "a city race scene (GamePlay .. GamePlay8, Desert0, NewYork)")->capture_default_str();
  cli.add_option("--car", car, "a garage car (Jeep, Suv, Lambo, Ford, Cor, Slingshot)")->capture_default_str();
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
    garagecars::registerGarageCarTemplates(kit::assetFolder() / "garage-cars");
    registerCityRace(engine, scene, car);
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
  engine.scenes().loadScene(scene);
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
  const double processorAtStart = processorMs();
  run(frames);
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  const double processor = processorMs() - processorAtStart;
  if (!screenshot.empty() && !front->screenshot(engine, screenshot, error)) {
    std::fprintf(stderr, "racing-bench-render: %s\n", error.c_str());
    return 1;
  }
  const auto size = front->drawableSize();
  std::printf("renderer=%s cars=%zu\n", front->rendererName().c_str(), race::GameController::AllCars().size());
  std::printf("width=%d height=%d frames=%d\n", size.x, size.y, frames);
  std::printf("processor_ms_per_frame=%.2f\n", processor / frames);
  // Counts are per frame, averaged over the measured frames.
  std::printf("ms_per_frame=%.2f draw_calls=%ld triangles=%ld\n", ms / frames, drawn.drawCalls / frames,
              drawn.triangles / frames);
  front.reset();
  engine.shutdown();
  return 0;
}
