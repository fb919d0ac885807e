#pragma once
// Engine-internal: runs timed routines. Each started routine is a task: a chain of coroutine frames
// (the started routine and the nested routines it awaits) and what the innermost one waits for.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Async.h"
#include "platform/engine/Routine.h"

namespace engine {
class Behaviour;
class Log;
class Time;
}  // namespace engine

namespace engine::detail {

class RoutineScheduler;

// Which of a behaviour's tasks an operation concerns: timed routines, delayed calls, or both. A
// call name narrows delayed calls to that name.
enum class TaskFilter { Everything, Routines, Calls };

struct RoutineTask {
  RoutineScheduler* scheduler = nullptr;
  Behaviour* owner = nullptr;  // cleared when the task retires
  std::string tag;             // the name of a delayed call; empty for routines
  std::coroutine_handle<RoutinePromise> current;  // innermost running frame
  WaitKind wait = WaitKind::NextFrame;
  std::uint64_t waitFrame = 0;
  std::uint64_t endOfFrameFrame = 0;
  double until = 0.0;
  std::function<bool()> condition;
  std::shared_ptr<AsyncState> async;
  bool running = false;
  bool stopRequested = false;
  bool retired = false;
};

class RoutineScheduler {
 public:
  RoutineScheduler(const Time& time, Log& log) noexcept : time_(time), log_(log) {}
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;
  ~RoutineScheduler();

  std::shared_ptr<RoutineTask> start(Behaviour& owner, Routine routine, std::string tag);
  void stop(RoutineTask& task) noexcept;
  void stopOwnedBy(const Behaviour& owner, TaskFilter filter, const std::string* callName = nullptr) noexcept;
  bool hasTask(const Behaviour& owner, TaskFilter filter, const std::string* callName = nullptr) const noexcept;

  // Frame loop passes.
  void resumeDue();
  void resumeEndOfFrame();
  void compact();

  const Time& time() const noexcept { return time_; }
  Log& log() noexcept { return log_; }
  bool inEndOfFramePass() const noexcept { return inEndOfFrame_; }
  void bury(std::coroutine_handle<RoutinePromise> finished) { graveyard_.push_back(finished); }

 private:
  static bool matches(const RoutineTask& task, const Behaviour& owner, TaskFilter filter,
                      const std::string* callName) noexcept;
  void resume(RoutineTask& task);
  void retire(RoutineTask& task) noexcept;
  bool due(const RoutineTask& task) const;

  const Time& time_;
  Log& log_;
  std::vector<std::shared_ptr<RoutineTask>> tasks_;
  std::vector<std::coroutine_handle<RoutinePromise>> graveyard_;
  bool inEndOfFrame_ = false;
};

}  // namespace engine::detail
