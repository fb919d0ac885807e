#pragma once
// The track vote of a random room: every player's "tn" is one vote for a track of the online
// list; the tracks with the most votes tie for the race.
#include <string>
#include <vector>

namespace kit {
class TrackPreset;
}

namespace multiplayer {

// The tracks of `tracks` whose count reaches the highest, in list order. Empty votes and names
// outside the list are not counted; with no counted vote every track ties at 0.
std::vector<const kit::TrackPreset*> mostVotedTracks(const std::vector<const kit::TrackPreset*>& tracks,
                                                     const std::vector<std::string>& votes);

}  // namespace multiplayer
