#pragma once
// Time of the frame loop. Game time follows the time scale (0 pauses it and the physics steps);
// real time does not. All of it advances only through Engine::step, never from the wall clock.
#include <cstdint>

namespace engine {

class Time {
 public:
  static constexpr float defaultFixedDeltaTime = 0.02f;
  // A long frame (a stall, a debugger) never advances game time by more than this.
  static constexpr float maximumDeltaTime = 1.0f / 3.0f;

  // Game time at this frame, seconds.
  double time() const noexcept { return time_; }
  // Game seconds since the previous frame; the fixed step inside fixedUpdate().
  float deltaTime() const noexcept { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
  // Exponentially smoothed deltaTime (each frame moves it a fifth of the way).
  float smoothDeltaTime() const noexcept { return smoothDeltaTime_; }
  double unscaledTime() const noexcept { return unscaledTime_; }
  float unscaledDeltaTime() const noexcept { return unscaledDeltaTime_; }
  double realtimeSinceStartup() const noexcept { return unscaledTime_; }
  double fixedTime() const noexcept { return fixedTime_; }
  float fixedDeltaTime() const noexcept { return fixedDeltaTime_; }
  void setFixedDeltaTime(float seconds) noexcept;
  // Starts the fixed steps' rhythm afresh: the next one falls a whole step of game time from now.
  // A recorded race opens with it, so however long the menus ran, its steps fall on the same frames.
  void restartFixedSteps() noexcept { fixedAccumulator_ = 0.0; }
  float timeScale() const noexcept { return timeScale_; }
  // Negative scales are taken as 0.
  void setTimeScale(float scale) noexcept { timeScale_ = scale < 0.0f ? 0.0f : scale; }
  // Frames stepped so far; the first frame is 1.
  std::uint64_t frameCount() const noexcept { return frameCount_; }
  bool inFixedStep() const noexcept { return inFixedStep_; }
  // Asked of the run loop, which paces frames; -1 means as fast as the display allows.
  int targetFrameRate() const noexcept { return targetFrameRate_; }
  void setTargetFrameRate(int fps) noexcept { targetFrameRate_ = fps; }

 private:
  friend class Engine;
  // Advances to the next frame; returns how many fixed steps this frame runs.
  int beginFrame(float realSeconds) noexcept;
  void beginFixedStep() noexcept;
  void endFixedStep() noexcept { inFixedStep_ = false; }

  double time_ = 0.0;
  double unscaledTime_ = 0.0;
  double fixedTime_ = 0.0;
  double fixedAccumulator_ = 0.0;
  float deltaTime_ = 0.0f;
  float unscaledDeltaTime_ = 0.0f;
  float smoothDeltaTime_ = 0.0f;
  float fixedDeltaTime_ = defaultFixedDeltaTime;
  float timeScale_ = 1.0f;
  std::uint64_t frameCount_ = 0;
  int targetFrameRate_ = -1;
  bool inFixedStep_ = false;
};

}  // namespace engine
