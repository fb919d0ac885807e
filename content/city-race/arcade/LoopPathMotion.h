#pragma once
// The path animation of the scenery traffic: drives its scene object round a closed loop of points
// at a steady speed in game time, facing the way it goes, from the first point on when it is first
// switched on. A pause holds it; a copy made from a template starts at the first point again.
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace cityrace {

class LoopPathMotion final : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::Transform>> points;  // the last leads back to the first
  float speed = 11.0f;                                  // metres per second

  void start() override;
  void update() override;

  // How far it has come since it started, and the rounds completed.
  float travelled() const noexcept { return travelled_; }
  int rounds() const noexcept;

 private:
  void placeAt(float distance);
  float loopLength() const noexcept;

  std::vector<float> segmentLengths_;
  float travelled_ = 0.0f;
};

}  // namespace cityrace
