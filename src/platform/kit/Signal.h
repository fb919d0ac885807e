#pragma once
// A notification that carries values (the new money, the new control type). Handlers run in the
// order they subscribed; one that is unsubscribed while the signal is being raised is not called.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace kit {

template <class... Args>
class Signal {
 public:
  using Handler = std::function<void(Args...)>;

  // Returns the id that unsubscribe() takes; ids are never reused by one signal.
  int subscribe(Handler handler) {
    slots_.push_back(std::make_shared<Slot>(Slot{nextId_, std::move(handler)}));
    return nextId_++;
  }

  void unsubscribe(int id) noexcept {
    for (auto& slot : slots_) {
      if (slot->id == id) slot->id = 0;
    }
  }

  void raise(Args... args) {
    std::erase_if(slots_, [](const auto& slot) { return slot->id == 0; });
    const auto snapshot = slots_;
    for (const auto& slot : snapshot) {
      if (slot->id != 0 && slot->handler) slot->handler(args...);
    }
  }

  std::size_t subscriberCount() const noexcept {
    std::size_t n = 0;
    for (const auto& slot : slots_) n += slot->id != 0 ? 1 : 0;
    return n;
  }

 private:
  struct Slot {
    int id;
    Handler handler;
  };
  std::vector<std::shared_ptr<Slot>> slots_;
  int nextId_ = 1;
};

}  // namespace kit
