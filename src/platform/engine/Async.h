#pragma once
// Operations that finish later on the frame loop: scene loads (AsyncOperation) and results of
// service calls (AsyncResult<T>). A timed routine can co_await either; callbacks run on completion.
#include <coroutine>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

class Routine;

namespace detail {
struct RoutinePromise;
struct AsyncState {
  bool done = false;
  std::vector<std::function<void()>> onDone;
  void finish();
};
// Suspends the awaiting routine until the state is done.
void awaitAsync(std::coroutine_handle<RoutinePromise> routine, std::shared_ptr<AsyncState> state);
}  // namespace detail

// A scene load. Progress rises to 0.9 while loading, reaches 1 on activation; isDone() turns true
// after activation. A refused load stays at progress 0 and never finishes.
class AsyncOperation {
 public:
  AsyncOperation();

  float progress() const noexcept { return state_->progress; }
  bool isDone() const noexcept { return state_->done; }
  bool allowSceneActivation() const noexcept { return state_->allowActivation; }
  void setAllowSceneActivation(bool allow) noexcept { state_->allowActivation = allow; }
  // Called once, after activation (at once when already done).
  void onCompleted(std::function<void()> callback);

  bool await_ready() const noexcept { return isDone(); }
  void await_suspend(std::coroutine_handle<detail::RoutinePromise> routine) const {
    detail::awaitAsync(routine, state_);
  }
  void await_resume() const noexcept {}

  // Written by the scene manager.
  void setProgress(float progress) noexcept { state_->progress = progress; }
  void complete();

 private:
  struct State : detail::AsyncState {
    float progress = 0.0f;
    bool allowActivation = true;
  };
  std::shared_ptr<State> state_;
};

// The later result of a call (a web request, a service client call). Copies share one state.
template <class T>
class AsyncResult {
 public:
  AsyncResult() : state_(std::make_shared<State>()) {}

  bool isDone() const noexcept { return state_->done; }
  // Only valid once done.
  const T& value() const { return *state_->value; }
  void onCompleted(std::function<void(const T&)> callback) {
    if (state_->done) {
      callback(*state_->value);
      return;
    }
    state_->onDone.push_back([state = state_.get(), cb = std::move(callback)] { cb(*state->value); });
  }
  // Completes once; later completions are ignored.
  void complete(T value) {
    if (state_->done) return;
    state_->value = std::move(value);
    state_->finish();
  }

  bool await_ready() const noexcept { return isDone(); }
  void await_suspend(std::coroutine_handle<detail::RoutinePromise> routine) const {
    detail::awaitAsync(routine, state_);
  }
  // A copy: the awaited result may be a temporary.
  T await_resume() const { return value(); }

 private:
  struct State : detail::AsyncState {
    std::optional<T> value;
  };
  std::shared_ptr<State> state_;
};

}  // namespace engine
