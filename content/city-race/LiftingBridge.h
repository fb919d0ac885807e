#pragma once
// The lifting bridge of a Baltimore track: a trigger over the whole span carrying BrigdeCollider
// and the tag "BridgeOpen", and an animator on the span ("Deck") that lifts it and sets it down
// again over one ride. Nothing on a track without a bridge.
namespace engine {
class Engine;
}
namespace kit {
struct BuiltTrack;
}

namespace cityrace {

// How high the span rises during a ride.
inline constexpr float deckLift = 2.5f;

void placeLiftingBridge(engine::Engine& engine, const kit::BuiltTrack& built);

}  // namespace cityrace
