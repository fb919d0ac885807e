#pragma once
// A widget's notification (click, value changed, end edit): listeners added and removed at run
// time. Listeners belong to the widget they were added to, so a copy (a cloned widget) starts
// with none: a copied listener would still act on the original's objects.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine::ui {

using ListenerId = std::uint64_t;

template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  Event() = default;
  Event(const Event& /*other*/) {}
  Event& operator=(const Event& /*other*/) { return *this; }

  // Returns the id that removes this listener again.
  ListenerId addListener(Listener listener) {
    listeners_.push_back({nextId_, std::make_shared<Listener>(std::move(listener))});
    return nextId_++;
  }
  // False when no listener has the id (already removed, or never added here).
  bool removeListener(ListenerId id) {
    const auto before = listeners_.size();
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    return listeners_.size() != before;
  }
  void removeAllListeners() noexcept { listeners_.clear(); }
  std::size_t listenerCount() const noexcept { return listeners_.size(); }

  // Calls the listeners present when the call starts, in the order added; one removed by an
  // earlier listener of the same call is skipped.
  void invoke(Args... args) const {
    const std::vector<Entry> snapshot = listeners_;
    for (const Entry& entry : snapshot) {
      const bool present = std::any_of(listeners_.begin(), listeners_.end(),
                                       [&](const Entry& e) { return e.id == entry.id; });
      if (present) (*entry.call)(args...);
    }
  }

 private:
  struct Entry {
    ListenerId id;
    std::shared_ptr<Listener> call;  // shared so a snapshot keeps a listener that removes itself alive
  };
  std::vector<Entry> listeners_;
  ListenerId nextId_ = 1;
};

}  // namespace engine::ui
