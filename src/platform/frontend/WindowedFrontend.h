#pragma once
// The windowed front end as one piece for the app: before each frame it reads the devices into the
// engine's input state (and routes pointers to the UI); after each frame it draws the scenes and
// the UI, hands the sounds to the mixer and shows the picture. No SDL or OpenGL in this header.
#include <filesystem>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "platform/frontend/DrawCounts.h"
#include "platform/frontend/Window.h"

namespace engine {
class Engine;
}

namespace frontend {

class WindowedFrontend {
 public:
  // Opens the window, the renderer and the sound; nullptr with the reason in error when there is no
  // display (the app then runs headless). A missing sound card is only logged.
  static std::unique_ptr<WindowedFrontend> open(engine::Engine& engine, const WindowOptions& options, std::string& error);
  ~WindowedFrontend();
  WindowedFrontend(const WindowedFrontend&) = delete;
  WindowedFrontend& operator=(const WindowedFrontend&) = delete;

  // Returns false once the player closed the window.
  bool beginFrame(engine::Engine& engine);
  void endFrame(engine::Engine& engine);

  // Draws the current state of the game and writes it as a PNG; false with the reason in error.
  bool screenshot(engine::Engine& engine, const std::filesystem::path& file, std::string& error);
  // Draws the current state without showing it (benchmarks call it to measure the drawing alone).
  void draw(engine::Engine& engine);
  // Waits until the GPU finished what was drawn.
  void finish();

  // What the last draw asked of the GPU.
  DrawCounts lastDrawCounts() const noexcept { return lastCounts_; }

  glm::ivec2 drawableSize() const;
  std::string rendererName() const;

 private:
  struct Parts;
  explicit WindowedFrontend(std::unique_ptr<Parts> parts);
  std::unique_ptr<Parts> parts_;
  DrawCounts lastCounts_;
};

}  // namespace frontend
