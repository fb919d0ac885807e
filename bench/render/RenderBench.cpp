// Frame cost of the renderer: the race-like scene at 1280x720 (by default) for a fixed number of
// frames under whatever display it is given (Xvfb with Mesa's software rendering in CI). Each
// measured frame steps the game, draws the scene and the HUD, waits for the GPU and shows it.

#include <chrono>
#include <cstdio>
#include <string>

#include <CLI/CLI.hpp>

#include "bench/render/RaceScene.h"
#include "platform/engine/Engine.h"
#include "platform/frontend/WindowedFrontend.h"

int main(int argc, char** argv) {
  CLI::App cli{"racing-bench-render: renders the race scene for a number of frames and prints the time per frame"};
  int frames = 300;
  int width = 1280;
  int height = 720;
  cli.add_option("--frames", frames, "frames to measure (after 10 warm-up frames)")->check(CLI::PositiveNumber);
  cli.add_option("--width", width, "window width in pixels")->check(CLI::PositiveNumber);
  cli.add_option("--height", height, "window height in pixels")->check(CLI::PositiveNumber);
  std::string screenshot;
  cli.add_option("--screenshot", screenshot, "also write the last frame to FILE.png")->type_name("FILE");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return cli.exit(error) == 0 ? 0 : 2;
  }

  engine::Engine engine;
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
  bench::RaceScene scene(engine);
  constexpr float frame = 1.0f / 60.0f;
  auto run = [&](int count, int first) {
    for (int i = 0; i < count; ++i) {
      scene.place(static_cast<float>(first + i) * frame);
      front->beginFrame(engine);
      engine.step(frame);
      front->endFrame(engine);
      front->finish();
    }
  };
  run(10, 0);
  const auto start = std::chrono::steady_clock::now();
  run(frames, 10);
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  if (!screenshot.empty() && !front->screenshot(engine, screenshot, error)) {
    std::fprintf(stderr, "racing-bench-render: %s\n", error.c_str());
    return 1;
  }
  const auto size = front->drawableSize();
  std::printf("renderer=%s\n", front->rendererName().c_str());
  std::printf("width=%d height=%d ms_per_frame=%.2f frames=%d\n", size.x, size.y, ms / frames, frames);
  front.reset();
  return 0;
}
