#pragma once
// Another player's car in a city race, on this device. The city race's cars stream their own pose
// (their template's transform sync), so only the copy's own motion has to stop: no driver of this
// device steers it and its body no longer simulates. The owner's poses go onto a timeline and the
// copy is placed every frame where the timeline has it a little in the past (InterpolationDelayMs):
// between two updates it moves evenly, so it glides rather than jumping at the stream's rate, and an
// update lost on the way is bridged by the ones around it. The owner's car keeps everything.
#include <cstdint>

#include "multiplayer/car/PoseTimeline.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace rooms::views {
class NetworkTransformSync;
class NetworkViewComponent;
}  // namespace rooms::views

namespace multiplayer {

class StreamedCarCopy final : public engine::Behaviour {
 public:
  // Over two updates at the usual rate of 15 a second, so that one lost update still has a later one
  // to move towards.
  static constexpr std::int64_t InterpolationDelayMs = 150;

  void start() override;
  void update() override;
  void onDestroy() override;

 private:
  const rooms::views::NetworkViewComponent* view_ = nullptr;  // set on a copy only
  engine::Ref<rooms::views::NetworkTransformSync> sync_;
  PoseTimeline timeline_;
};

}  // namespace multiplayer
