/*
 * Runs mostVotedTracks over a table of vote lists and compares the winners by pointer and in
 * order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "multiplayer/roomscreens/TrackVote.h"
#include "platform/kit/Presets.h"

namespace multiplayer::test {
namespace {

TEST(TrackVoteTest, TheTracksWithTheMostCountedVotesTie) {
  kit::TrackPreset harbour, quarry, dunes;
  harbour.objectName = "Harbour";
  quarry.objectName = "Quarry";
  dunes.objectName = "Dunes";
  const std::vector<const kit::TrackPreset*> tracks{&harbour, &quarry, &dunes};
  struct Case {
    const char* what;
    std::vector<std::string> votes;
    std::vector<const kit::TrackPreset*> winners;
  };
  // The tie row votes for Dunes first yet expects Harbour first, so the order comes from the track
  // list. In the Moon row one vote for Dunes beats two votes that do not count.
  const std::vector<Case> cases{
      {"a majority", {"Quarry", "Harbour", "Quarry"}, {&quarry}},
      {"a tie keeps list order", {"Dunes", "Harbour"}, {&harbour, &dunes}},
      {"no votes: every track", {"", ""}, {&harbour, &quarry, &dunes}},
      {"names outside the list are not counted", {"Moon", "Moon", "Dunes"}, {&dunes}},
      {"nobody", {}, {&harbour, &quarry, &dunes}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(mostVotedTracks(tracks, c.votes), c.winners);
  }
  // With no tracks to choose from, even a cast vote gives an empty result.
  EXPECT_TRUE(mostVotedTracks({}, {"Harbour"}).empty());
}

}  // namespace
}  // namespace multiplayer::test
