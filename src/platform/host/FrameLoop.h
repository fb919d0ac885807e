#pragma once
// Drives the engine frame by frame: the host's input, the services that must run once a frame
// (clients that deliver their results on the frame loop), the engine's step, the host's drawing.
// In real time the frame time is the wall clock's and frames are paced to the target frame rate;
// otherwise every frame takes fixedFrameSeconds and the loop runs as fast as it can.
#include <functional>
#include <vector>

namespace engine {
class Engine;
}

namespace host {

class Host;

class FrameLoop {
 public:
  static constexpr float fixedFrameSeconds = 1.0f / 60.0f;

  FrameLoop(engine::Engine& engine, Host& host) noexcept : engine_(engine), host_(host) {}

  // Runs before every engine step, in the order added.
  void addFrameService(std::function<void()> service);

  // One frame of the given length. Returns false when the host was closed.
  bool step(float frameSeconds);
  // One frame of fixedFrameSeconds (the automation console's frame).
  bool stepFixed() { return step(fixedFrameSeconds); }
  // Frames until the game quits or the host is closed; the frame time follows the host's kind.
  void run();

 private:
  engine::Engine& engine_;
  Host& host_;
  std::vector<std::function<void()>> services_;
};

}  // namespace host
