#pragma once
// What the game runs in: headless (no window, frames as fast as they can be computed, each a fixed
// 1/60 s) or a window (real time, input from devices, drawing after every frame). The app picks
// one; the front end provides the windowed one.
namespace engine {
class Engine;
}

namespace host {

class Host {
 public:
  virtual ~Host() = default;
  // Before a frame: feeds device input into the engine's input state. Returns false when the
  // player closed the window.
  virtual bool beginFrame(engine::Engine& engine) = 0;
  // After a frame: draws it and plays its sound.
  virtual void endFrame(engine::Engine& engine) = 0;
  // Whether frames follow the wall clock (a window) or take a fixed time each (headless).
  virtual bool realTime() const = 0;
};

class HeadlessHost final : public Host {
 public:
  bool beginFrame(engine::Engine&) override { return true; }
  void endFrame(engine::Engine&) override {}
  bool realTime() const override { return false; }
};

}  // namespace host
