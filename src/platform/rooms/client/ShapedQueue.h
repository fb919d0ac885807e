#pragma once
// The network condition applied to one direction of datagrams: each one is dropped with the loss chance or
// held for the delay plus a uniform jitter. Decisions come from a seeded generator, so a seed replays them.
#include <cstdint>
#include <deque>
#include <random>
#include <span>
#include <vector>

#include "platform/rooms/client/RoomTypes.h"

namespace rooms {

class ShapedQueue {
 public:
  explicit ShapedQueue(const NetworkCondition& condition = {}) { setCondition(condition); }

  // Datagrams already held keep their due time.
  void setCondition(const NetworkCondition& condition);
  // Returns false when the datagram is dropped.
  bool push(std::span<const std::uint8_t> datagram, std::int64_t nowMs);
  // Hands every datagram due at `nowMs`, earliest first, to `deliver`.
  template <class Deliver>
  void popDue(std::int64_t nowMs, Deliver&& deliver) {
    while (!held_.empty() && held_.front().dueMs <= nowMs) {
      deliver(std::span<const std::uint8_t>(held_.front().bytes));
      held_.pop_front();
    }
  }
  std::size_t heldCount() const { return held_.size(); }
  std::uint64_t droppedCount() const { return dropped_; }

 private:
  struct Held {
    std::int64_t dueMs;
    std::vector<std::uint8_t> bytes;
  };
  NetworkCondition condition_;
  std::mt19937_64 random_;
  std::deque<Held> held_;  // ordered by due time
  std::uint64_t dropped_ = 0;
};

}  // namespace rooms
