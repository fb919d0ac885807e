#pragma once
// Remote calls that name a network view this device cannot hand them to yet, kept in order for a short
// while. A call sent right after its object was instantiated may reach a device that has not made the
// object (it holds other players' objects through a scene load) or whose receivers have not started; it
// is heard once they are there. Bounded per view by count and age; every call that goes unheard is
// reported.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/rooms/protocol/Value.h"

namespace rooms {

class HeldCalls {
 public:
  struct Call {
    std::string method;
    Arguments args;
    int sender = 0;
    std::int64_t heldAtMs = 0;
  };
  using Dropped = std::function<void(int viewId, const Call& call, const std::string& why)>;

  static constexpr std::size_t MaxPerView = 16;
  static constexpr std::int64_t KeepMs = 5000;

  explicit HeldCalls(Dropped dropped) : dropped_(std::move(dropped)) {}

  // Past MaxPerView for the view the new call is dropped: the earlier ones keep their order.
  void hold(int viewId, Call call);
  // The view's calls, oldest first (those held longer than KeepMs at `nowMs` are dropped); none stay held.
  std::vector<Call> take(int viewId, std::int64_t nowMs);
  // Drops every call held longer than KeepMs.
  void expire(std::int64_t nowMs);
  void drop(int viewId, const std::string& why);
  void dropAll(const std::string& why);
  std::size_t count(int viewId) const;

 private:
  std::map<int, std::deque<Call>> held_;
  Dropped dropped_;
};

}  // namespace rooms
