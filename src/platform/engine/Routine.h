#pragma once
// Timed routines: C++20 coroutines owned by the behaviour that starts them. A routine runs at once
// up to its first co_await, then resumes on the frame loop when what it waits for is there. It
// ends when its body returns, when stopped, or with its owner (destroyed, or its object
// deactivated; a merely disabled behaviour keeps its routines).
//
//   engine::Routine blink(Light& light) {
//     while (true) { light.toggle(); co_await engine::WaitForSeconds{0.5f}; }
//   }
//   startRoutine(blink(light));
#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

#include "platform/engine/Ref.h"

namespace engine {

class Routine;

namespace detail {
struct RoutineTask;

struct RoutinePromise {
  RoutineTask* task = nullptr;
  std::coroutine_handle<RoutinePromise> parent;  // the routine waiting for this one, if nested

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<RoutinePromise> done) noexcept;
    void await_resume() const noexcept {}
  };

  Routine get_return_object() noexcept;
  std::suspend_always initial_suspend() const noexcept { return {}; }
  FinalAwaiter final_suspend() const noexcept { return {}; }
  void return_void() const noexcept {}
  void unhandled_exception() noexcept;
};

enum class WaitKind : unsigned char { NextFrame, GameTime, RealTime, EndOfFrame, Until, Async };
void waitOn(std::coroutine_handle<RoutinePromise> routine, WaitKind kind, double seconds = 0.0);
void waitUntil(std::coroutine_handle<RoutinePromise> routine, std::function<bool()> condition);
std::coroutine_handle<> startNested(std::coroutine_handle<RoutinePromise> parent,
                                    std::coroutine_handle<RoutinePromise> child);
}  // namespace detail

class Routine {
 public:
  using promise_type = detail::RoutinePromise;

  Routine() = default;
  explicit Routine(std::coroutine_handle<promise_type> handle) noexcept : handle_(handle) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  // A routine that was never started is simply dropped.
  ~Routine();

  // Passes the coroutine to whoever runs it (the behaviour that starts it).
  std::coroutine_handle<promise_type> release() noexcept { return std::exchange(handle_, {}); }

  // Awaiting a routine inside another runs it and waits until it has finished.
  bool await_ready() const noexcept { return !handle_; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent) {
    return detail::startNested(parent, release());
  }
  void await_resume() const noexcept {}

 private:
  std::coroutine_handle<promise_type> handle_;
};

inline Routine detail::RoutinePromise::get_return_object() noexcept {
  return Routine(std::coroutine_handle<RoutinePromise>::from_promise(*this));
}

// Handle to a started routine; stop() ends it (its coroutine frame is destroyed). A cloned
// behaviour's handles start empty: the original's routines are not the copy's.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<detail::RoutineTask> task) : task_(std::move(task)) {}
  RoutineHandle(const RoutineHandle& other) : task_(copyable(other)) {}
  RoutineHandle(RoutineHandle&&) noexcept = default;
  RoutineHandle& operator=(const RoutineHandle& other) {
    task_ = copyable(other);
    return *this;
  }
  RoutineHandle& operator=(RoutineHandle&&) noexcept = default;
  ~RoutineHandle() = default;
  bool isRunning() const noexcept;
  void stop() noexcept;
  explicit operator bool() const noexcept { return isRunning(); }

 private:
  static std::weak_ptr<detail::RoutineTask> copyable(const RoutineHandle& other) {
    return detail::activeClone != nullptr ? std::weak_ptr<detail::RoutineTask>() : other.task_;
  }
  std::weak_ptr<detail::RoutineTask> task_;
};

namespace detail {
template <WaitKind Kind>
struct TimedWait {
  float seconds = 0.0f;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<RoutinePromise> r) const { waitOn(r, Kind, seconds); }
  void await_resume() const noexcept {}
};
}  // namespace detail

// Game seconds (scaled; time scale 0 holds it). Always lasts at least until the next frame.
using WaitForSeconds = detail::TimedWait<detail::WaitKind::GameTime>;
// Real seconds, unaffected by the time scale.
using WaitForSecondsRealtime = detail::TimedWait<detail::WaitKind::RealTime>;

// Resumes in the next frame, after the frame calls.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<detail::RoutinePromise> r) const {
    detail::waitOn(r, detail::WaitKind::NextFrame);
  }
  void await_resume() const noexcept {}
};

// Resumes at the end of this frame, after the late frame calls (of the next one when already there).
struct WaitForEndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<detail::RoutinePromise> r) const {
    detail::waitOn(r, detail::WaitKind::EndOfFrame);
  }
  void await_resume() const noexcept {}
};

// Resumes in the first frame after this one in which the condition holds.
struct WaitUntil {
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<detail::RoutinePromise> r) {
    detail::waitUntil(r, std::move(condition));
  }
  void await_resume() const noexcept {}
};

// Resumes in the first frame after this one in which the condition no longer holds.
struct WaitWhile {
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<detail::RoutinePromise> r) {
    detail::waitUntil(r, [c = std::move(condition)] { return !c(); });
  }
  void await_resume() const noexcept {}
};

}  // namespace engine
