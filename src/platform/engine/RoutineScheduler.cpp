/*
 * Runs each started routine as a task: a chain of nested coroutine frames with one wait at a time.
 * start() runs the body to its first wait, the awaiters record that wait through waitOn(), and
 * resumeDue() or resumeEndOfFrame() continues the innermost frame once it is met. A nested routine
 * takes its parent's place as the task's current frame and gives it back on finishing. Ended tasks
 * are marked retired and stay listed until compact().
 */
#include "platform/engine/RoutineScheduler.h"

#include <algorithm>
#include <exception>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace engine::detail {

namespace {
// Frame times are sums of decimal fractions; without slack a 1 s wait at 60 frames per second
// could end one frame late.
constexpr double kSlack = 1e-6;

void destroyChain(std::coroutine_handle<RoutinePromise> innermost) noexcept {
  while (innermost) {
    // The promise lives inside the frame, so the parent must be read before the frame is
    // destroyed.
    const auto parent = innermost.promise().parent;
    innermost.destroy();
    innermost = parent;
  }
}
}  // namespace

// Unlike retire(), this leaves the owners' routineCount_ alone, so no owner is dereferenced here.
RoutineScheduler::~RoutineScheduler() {
  for (auto& task : tasks_) {
    if (task->retired) continue;
    destroyChain(task->current);
    task->current = {};
    task->owner = nullptr;
    task->retired = true;
  }
  for (auto h : graveyard_) h.destroy();
}

std::shared_ptr<RoutineTask> RoutineScheduler::start(Behaviour& owner, Routine routine, std::string tag) {
  const auto handle = routine.release();
  if (!handle) return nullptr;
  auto task = std::make_shared<RoutineTask>();
  task->scheduler = this;
  task->owner = &owner;
  task->tag = std::move(tag);
  task->current = handle;
  task->waitFrame = time_.frameCount();
  handle.promise().task = task.get();
  ++owner.routineCount_;
  // Listed before its first run, so that the body can already be found by hasTask() and
  // stopOwnedBy().
  tasks_.push_back(task);
  resume(*task);
  return task;
}

void RoutineScheduler::resume(RoutineTask& task) {
  task.running = true;
  task.current.resume();
  task.running = false;
  // Finished nested frames are destroyed only now that control has left the coroutine; an empty
  // current below means the outermost routine has returned.
  for (auto h : graveyard_) h.destroy();
  graveyard_.clear();
  if (!task.current || task.stopRequested) retire(task);
}

void RoutineScheduler::retire(RoutineTask& task) noexcept {
  if (task.retired) return;
  // Set before the frames are destroyed, so a stop() on this task from a destructor inside them
  // returns at once.
  task.retired = true;
  destroyChain(task.current);
  task.current = {};
  task.condition = nullptr;
  task.async.reset();
  if (task.owner != nullptr) --task.owner->routineCount_;
  task.owner = nullptr;
}

void RoutineScheduler::stop(RoutineTask& task) noexcept {
  if (task.retired) return;
  // A coroutine cannot be destroyed while it executes, as when a routine stops itself, so resume()
  // retires it afterwards.
  if (task.running) {
    task.stopRequested = true;  // retired when its code next suspends
  } else {
    retire(task);
  }
}

bool RoutineScheduler::matches(const RoutineTask& task, const Behaviour& owner, TaskFilter filter,
                               const std::string* callName) noexcept {
  if (task.retired || task.stopRequested || task.owner != &owner) return false;
  switch (filter) {
    case TaskFilter::Everything: return true;
    case TaskFilter::Routines: return task.tag.empty();
    case TaskFilter::Calls: return !task.tag.empty() && (callName == nullptr || task.tag == *callName);
  }
  return false;
}

void RoutineScheduler::stopOwnedBy(const Behaviour& owner, TaskFilter filter, const std::string* callName) noexcept {
  if (owner.routineCount_ == 0) return;
  // Destructors run by stop() may start routines and grow tasks_; indexing up to the old size
  // stays valid where iterators would not.
  const std::size_t n = tasks_.size();
  for (std::size_t i = 0; i < n; ++i) {
    RoutineTask& task = *tasks_[i];
    if (matches(task, owner, filter, callName)) stop(task);
  }
}

bool RoutineScheduler::hasTask(const Behaviour& owner, TaskFilter filter, const std::string* callName) const noexcept {
  if (owner.routineCount_ == 0) return false;
  return std::any_of(tasks_.begin(), tasks_.end(),
                     [&](const auto& task) { return matches(*task, owner, filter, callName); });
}

bool RoutineScheduler::due(const RoutineTask& task) const {
  if (task.retired || task.running || task.wait == WaitKind::EndOfFrame) return false;
  // A wait begun in frame 10 is not met before frame 11, even one of zero seconds.
  if (time_.frameCount() <= task.waitFrame) return false;
  switch (task.wait) {
    case WaitKind::NextFrame: return true;
    case WaitKind::GameTime: return time_.time() + kSlack >= task.until;
    case WaitKind::RealTime: return time_.unscaledTime() + kSlack >= task.until;
    case WaitKind::Until: return task.condition();
    case WaitKind::Async: return task.async->done;
    case WaitKind::EndOfFrame: return false;
  }
  return false;
}

void RoutineScheduler::resumeDue() {
  // Tasks started during the pass lie beyond n; start() has already run them to their first wait.
  const std::size_t n = tasks_.size();
  for (std::size_t i = 0; i < n; ++i) {
    RoutineTask& task = *tasks_[i];
    if (due(task)) resume(task);
  }
}

void RoutineScheduler::resumeEndOfFrame() {
  inEndOfFrame_ = true;
  const std::size_t n = tasks_.size();
  for (std::size_t i = 0; i < n; ++i) {
    RoutineTask& task = *tasks_[i];
    // A wait begun in frame 10 before this pass ends in frame 10; one begun during the pass is set
    // to frame 11, so a loop runs once per frame.
    if (!task.retired && !task.running && task.wait == WaitKind::EndOfFrame &&
        time_.frameCount() >= task.endOfFrameFrame) {
      resume(task);
    }
  }
  inEndOfFrame_ = false;
}

// The one place where entries leave tasks_. Calling it during a pass would shift the entries under
// the pass's index and fixed count.
void RoutineScheduler::compact() {
  std::erase_if(tasks_, [](const auto& task) { return task->retired; });
}

// --- what the coroutine types call ---

void waitOn(std::coroutine_handle<RoutinePromise> routine, WaitKind kind, double seconds) {
  RoutineTask& task = *routine.promise().task;
  const Time& time = task.scheduler->time();
  task.wait = kind;
  task.waitFrame = time.frameCount();
  switch (kind) {
    // At game time 2.0 a wait of 0.5 s is due from 2.5; a later change of time scale alters how
    // soon that is reached, not the value.
    case WaitKind::GameTime: task.until = time.time() + seconds; break;
    case WaitKind::RealTime: task.until = time.unscaledTime() + seconds; break;
    case WaitKind::EndOfFrame:
      task.endOfFrameFrame = task.scheduler->inEndOfFramePass() ? time.frameCount() + 1 : time.frameCount();
      break;
    default: break;
  }
}

void waitUntil(std::coroutine_handle<RoutinePromise> routine, std::function<bool()> condition) {
  waitOn(routine, WaitKind::Until);
  routine.promise().task->condition = std::move(condition);
}

// The routine is not resumed by finish(): due() polls the done flag, so an operation that is
// already complete still costs a wait until a later frame.
void awaitAsync(std::coroutine_handle<RoutinePromise> routine, std::shared_ptr<AsyncState> state) {
  waitOn(routine, WaitKind::Async);
  routine.promise().task->async = std::move(state);
}

std::coroutine_handle<> startNested(std::coroutine_handle<RoutinePromise> parent,
                                    std::coroutine_handle<RoutinePromise> child) {
  RoutineTask* task = parent.promise().task;
  child.promise().task = task;
  child.promise().parent = parent;
  task->current = child;
  // Returning the child's handle transfers control straight to it, while the parent stays
  // suspended until the child's final suspend.
  return child;
}

std::coroutine_handle<> RoutinePromise::FinalAwaiter::await_suspend(
    std::coroutine_handle<RoutinePromise> done) noexcept {
  RoutinePromise& finished = done.promise();
  RoutineTask* owner = finished.task;
  const auto waiting = finished.parent;
  // The frame is still suspending here, so it is queued for resume() to destroy. Moving current to
  // the parent keeps destroyChain() from destroying it a second time.
  owner->scheduler->bury(done);
  owner->current = waiting;
  if (waiting && !owner->stopRequested) return waiting;
  // With no parent, or after a stop request, control returns to resume(), which retires whatever
  // is left of the chain.
  return std::noop_coroutine();
}

void RoutinePromise::unhandled_exception() noexcept {
  std::string what = "unknown exception";
  try {
    throw;
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
  }
  // Keeps the final awaiter from continuing the parent, so an exception in a nested routine ends
  // the whole task.
  task->stopRequested = true;
  task->scheduler->log().error("a timed routine stopped: " + what);
}

}  // namespace engine::detail

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

bool RoutineHandle::isRunning() const noexcept {
  const auto task = task_.lock();
  // A routine that stopped itself counts as ended at once, though its frame lives until it next
  // suspends.
  return task && !task->retired && !task->stopRequested;
}

void RoutineHandle::stop() noexcept {
  if (const auto task = task_.lock()) task->scheduler->stop(*task);
}

void detail::AsyncState::finish() {
  done = true;
  // Callbacks run from a local list with done already set, so one added by a callback through
  // onCompleted() is called immediately instead of changing the list being walked.
  auto callbacks = std::move(onDone);
  onDone.clear();
  for (auto& callback : callbacks) callback();
}

AsyncOperation::AsyncOperation() : state_(std::make_shared<State>()) {}

void AsyncOperation::onCompleted(std::function<void()> callback) {
  if (state_->done) {
    callback();
  } else {
    state_->onDone.push_back(std::move(callback));
  }
}

void AsyncOperation::complete() {
  // Repeated calls do nothing, so callbacks are not run twice.
  if (state_->done) return;
  state_->progress = 1.0f;
  state_->finish();
}

}  // namespace engine
