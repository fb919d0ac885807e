#pragma once
// A parameterless multicast notification. Raising one with no subscribers does nothing. A handler
// may subscribe or unsubscribe handlers (itself included) while the action is being raised: those
// changes take effect from the next raise, except that an unsubscribed handler is never called.
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace kit {

class Action;

// Keeps a handler subscribed while it lives; safe to outlive the action.
class Subscription {
 public:
  Subscription() = default;
  Subscription(Subscription&&) noexcept = default;
  Subscription& operator=(Subscription&& other) noexcept;
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { reset(); }

  void reset() noexcept;
  bool active() const noexcept;

 private:
  friend class Action;
  struct Slot;
  explicit Subscription(std::weak_ptr<Slot> slot) : slot_(std::move(slot)) {}
  std::weak_ptr<Slot> slot_;
};

class Action {
 public:
  Action() = default;
  Action(const Action&) = delete;
  Action& operator=(const Action&) = delete;
  ~Action();

  [[nodiscard]] Subscription subscribe(std::function<void()> handler);
  void invoke();
  std::size_t subscriberCount() const noexcept;

 private:
  std::vector<std::shared_ptr<Subscription::Slot>> slots_;
};

}  // namespace kit
