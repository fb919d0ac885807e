/*
 * Runs each frame as host input, services, engine step and host output, and repeats it at a fixed
 * or a measured frame time until the game quits or the host closes.
 */
#include "platform/host/FrameLoop.h"

#include <chrono>
#include <thread>

#include "platform/engine/Engine.h"
#include "platform/host/Host.h"

namespace host {

void FrameLoop::addFrameService(std::function<void()> service) { services_.push_back(std::move(service)); }

bool FrameLoop::step(float frameSeconds) {
  if (!host_.beginFrame(engine_)) return false;
  for (const auto& service : services_) service();
  engine_.step(frameSeconds);
  host_.endFrame(engine_);
  return true;
}

void FrameLoop::run() {
  using Clock = std::chrono::steady_clock;
  if (!host_.realTime()) {
    while (!engine_.application().quitRequested() && stepFixed()) {
    }
    return;
  }
  Clock::time_point last = Clock::now();
  float frameSeconds = fixedFrameSeconds;
  while (!engine_.application().quitRequested() && step(frameSeconds)) {
    const int target = engine_.time().targetFrameRate();
    // At a target of 50 this waits until 20 ms after the previous frame's mark. The clock is read
    // after the wait, so the next frame time includes it.
    if (target > 0) std::this_thread::sleep_until(last + std::chrono::duration<double>(1.0 / target));
    const Clock::time_point now = Clock::now();
    frameSeconds = std::chrono::duration<float>(now - last).count();
    last = now;
  }
}

}  // namespace host
