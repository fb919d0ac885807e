#pragma once
// Listeners that may add or remove themselves (or others) from inside a callback.
#include <algorithm>
#include <vector>

#include "platform/rooms/client/RoomListener.h"

namespace rooms {

class ListenerList {
 public:
  void add(RoomListener* listener) {
    if (listener && std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end()) {
      listeners_.push_back(listener);
    }
  }
  void remove(RoomListener* listener) {
    auto it = std::find(listeners_.begin(), listeners_.end(), listener);
    if (it == listeners_.end()) return;
    if (depth_ > 0) {
      *it = nullptr;  // compacted once no dispatch is running
    } else {
      listeners_.erase(it);
    }
  }
  // Calls `call(listener)` on each listener present when the dispatch started and still registered.
  template <class Call>
  void dispatch(Call&& call) {
    ++depth_;
    std::size_t count = listeners_.size();
    for (std::size_t i = 0; i < count && i < listeners_.size(); ++i) {
      if (listeners_[i]) call(*listeners_[i]);
    }
    if (--depth_ == 0) listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), nullptr), listeners_.end());
  }

 private:
  std::vector<RoomListener*> listeners_;
  int depth_ = 0;
};

}  // namespace rooms
