#pragma once
// The client's estimate of the server's clock from request/reply pairs: the reply with the shortest round trip
// among the recent ones gives the offset, assuming the reply left the server halfway through the round trip.
#include <array>
#include <cstdint>

namespace rooms {

class TimeSync {
 public:
  void reset() {
    count_ = 0;
    next_ = 0;
  }
  void addSample(std::int64_t sentMs, std::int64_t serverMs, std::int64_t receivedMs) {
    if (receivedMs < sentMs) return;
    samples_[next_] = {receivedMs - sentMs, serverMs + (receivedMs - sentMs) / 2 - receivedMs};
    next_ = (next_ + 1) % samples_.size();
    if (count_ < samples_.size()) ++count_;
  }
  bool synchronised() const { return count_ > 0; }
  std::int64_t serverTime(std::int64_t localMs) const {
    if (count_ == 0) return 0;
    const Sample* best = &samples_[0];
    for (std::size_t i = 1; i < count_; ++i) {
      if (samples_[i].roundTripMs < best->roundTripMs) best = &samples_[i];
    }
    return localMs + best->offsetMs;
  }

 private:
  struct Sample {
    std::int64_t roundTripMs = 0;
    std::int64_t offsetMs = 0;
  };
  std::array<Sample, 8> samples_{};
  std::size_t count_ = 0;
  std::size_t next_ = 0;
};

}  // namespace rooms
