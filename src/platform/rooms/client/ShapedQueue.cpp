/*
 * Decides on arrival whether a datagram is lost and when it falls due, and keeps the survivors
 * sorted so that popDue need only look at the front.
 */
#include "platform/rooms/client/ShapedQueue.h"

#include <algorithm>

namespace rooms {

void ShapedQueue::setCondition(const NetworkCondition& condition) {
  // The empty-queue test also seeds the generator on construction, when the seed may equal the
  // default; with datagrams held and the same seed, the random sequence carries on.
  bool reseed = condition.seed != condition_.seed || held_.empty();
  condition_ = condition;
  condition_.lossPercent = std::clamp(condition.lossPercent, 0.0, 100.0);
  condition_.delayMs = std::max(0, condition.delayMs);
  condition_.jitterMs = std::max(0, condition.jitterMs);
  if (reseed) random_.seed(condition_.seed);
}

bool ShapedQueue::push(std::span<const std::uint8_t> datagram, std::int64_t nowMs) {
  if (condition_.lossPercent > 0 &&
      std::uniform_real_distribution<double>(0, 100)(random_) < condition_.lossPercent) {
    ++dropped_;
    return false;
  }
  std::int64_t due = nowMs + condition_.delayMs;
  if (condition_.jitterMs > 0) due += std::uniform_int_distribution<int>(0, condition_.jitterMs)(random_);
  // Inserting after equal due times keeps arrival order among them, while jitter can still let a
  // later datagram overtake.
  auto at = std::upper_bound(held_.begin(), held_.end(), due, [](std::int64_t d, const Held& h) { return d < h.dueMs; });
  held_.insert(at, Held{due, std::vector<std::uint8_t>(datagram.begin(), datagram.end())});
  return true;
}

}  // namespace rooms
