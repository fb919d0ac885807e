#pragma once
// Opens a kit race as a single-player race from the menus would: the choice is handed over to the
// kit's world loading and the track's scene is loaded with its regime scene. Used by the
// automation console and the headless self-play.
#include <optional>
#include <string>
#include <vector>

namespace race {

struct RaceSetupChoice {
  std::string car;              // a car preset's caption; empty: the first car
  std::string track;            // a track preset's object name; empty: the first track
  std::optional<int> rivals;    // none: 3
  bool aiDrivesPlayer = true;   // the AI driver drives the player's car
};

inline constexpr int defaultRivals = 3;

// Hands the choice over and starts the load; the reason when a name or count is refused (nothing
// is handed over then).
std::optional<std::string> openKitRace(const RaceSetupChoice& choice);

// The cars and tracks a race can be opened with: `car "<caption>"` and
// `track "<name>" scene=<scene> regime=<regime> ai=<count>` lines.
std::vector<std::string> raceChoices();

// The race's state: `race started=.. ended=.. paused=..`, the `laps ...` line on a track with the
// lap behaviours, then one `car ...` line per car in race order.
std::vector<std::string> raceStateLines();

}  // namespace race
