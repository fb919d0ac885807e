#pragma once
// The lap behaviours on a city track, at the kit's places:
//   "StartFinish/LapCollider"       the line's trigger with LapController (its texts and banner are
//                                   the heads-up display's)
//   "Checkpoint/CheckpointTrigger"  LapCheckmanager; its guides: the amber checkpoint gate (hidden
//                                   when the checkpoint arms), the green one (shown then) and the
//                                   arrow after the line (hidden then)
//   "BlockerBefore/BlockerTrigger"  LapBlockManager i 0: opens the line and clears "GridBarriers"
//   "BlockerAfter/BlockerTrigger"   LapBlockManager i 1: closes the line; DirectionArrowManager
//                                   shows the arrow again
// Every guide stands beside or above the road, so none of them is in a car's way.
namespace engine {
class Engine;
}
namespace kit {
struct BuiltTrack;
}

namespace cityrace {

struct RaceHud;

void placeLapBehaviours(engine::Engine& engine, const kit::BuiltTrack& built, const RaceHud& hud);

}  // namespace cityrace
