/*
 * Counts votes per list position and returns every track that shares the top count, leaving the
 * choice among tied tracks to the caller.
 */
#include "multiplayer/roomscreens/TrackVote.h"

#include <algorithm>

#include "platform/kit/Presets.h"

namespace multiplayer {

std::vector<const kit::TrackPreset*> mostVotedTracks(const std::vector<const kit::TrackPreset*>& tracks,
                                                     const std::vector<std::string>& votes) {
  std::vector<int> counts(tracks.size(), 0);
  for (const std::string& vote : votes) {
    if (vote.empty()) continue;
    for (std::size_t i = 0; i < tracks.size(); ++i) {
      // A track listed twice takes the vote at its first place only.
      if (tracks[i] && tracks[i]->objectName == vote) {
        ++counts[i];
        break;
      }
    }
  }
  // Votes A, B, A over the list A, B, C count 2, 1, 0, so only A is returned. An empty list has no
  // maximum to dereference, hence the guard.
  const int highest = counts.empty() ? 0 : *std::max_element(counts.begin(), counts.end());
  std::vector<const kit::TrackPreset*> winners;
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    if (tracks[i] && counts[i] == highest) winners.push_back(tracks[i]);
  }
  return winners;
}

}  // namespace multiplayer
