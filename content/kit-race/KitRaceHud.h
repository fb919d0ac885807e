#pragma once
// The heads-up objects a kit race scene carries, under the names the race's behaviours find them
// by: "Canvas" (child 0 the intro panel, 3 the track banner, 4 the race panel), "OverlayCanvas"
// (child 0 the countdown), "Bat_Traffic" (the marshals, child 0) and "misc1 startlights1" (child 1
// the lights), plus the intro's camera fly-by.
#include <string>

namespace engine {
class Engine;
}
namespace kit {
class TrackPath;
}

namespace kitrace {

void buildRaceHud(engine::Engine& engine, const std::string& trackName);
// The fly-by over the circuit ("Camera") and the intro steps that follow it.
void buildRaceIntro(engine::Engine& engine, const kit::TrackPath& path);

// Seconds the intro camera flies.
inline constexpr float introSeconds = 6.0f;

}  // namespace kitrace
