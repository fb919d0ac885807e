#pragma once
// The poses a car's owner streamed, each at the server-clock moment it was sent, and where the car
// stands at any moment: between two poses it moves evenly from one to the next (so a copy glides
// between updates and never passes a pose its owner sent); after the newest it goes on with the
// speed and turn of the last two, for a short while only, and stops (so a lost update does not
// freeze it, and a car that stopped is not carried past its last place).
#include <cstdint>
#include <deque>

#include "multiplayer/car/CarExtrapolation.h"

namespace multiplayer {

class PoseTimeline {
 public:
  static constexpr std::size_t Kept = 8;
  static constexpr float MaxExtrapolationSeconds = 0.25f;

  // A pose sent no later than the newest one is ignored (the stream is sequenced, the stamp may not be).
  void add(std::int64_t sentMs, const CarPose& pose);
  bool empty() const noexcept { return poses_.empty(); }
  // The pose at `momentMs` of the server clock; before the oldest pose, that one. Not for an empty timeline.
  CarPose at(std::int64_t momentMs) const;

 private:
  struct Timed {
    std::int64_t sentMs;
    CarPose pose;
  };
  std::deque<Timed> poses_;  // oldest first
};

}  // namespace multiplayer
