#pragma once
// How the room screens show a track: its icon, its regime's icon and "{display name}: {regime
// caption}", and the lookups of a track by its object name.
#include <string>
#include <vector>

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace kit {
class TrackPreset;
}

namespace multiplayer {

// The track of `tracks` whose object name is `name`; nullptr when none is.
const kit::TrackPreset* trackNamed(const std::vector<const kit::TrackPreset*>& tracks, const std::string& name);
// The same in the kit's full track list and in the multiplayer track list.
const kit::TrackPreset* gameTrackNamed(const std::string& name);
const kit::TrackPreset* onlineTrackNamed(const std::string& name);

// "{display name}: {regime caption}" (the caption is empty without a regime).
std::string trackCaption(const kit::TrackPreset& track);
// Any widget may be absent.
void showTrack(const kit::TrackPreset& track, engine::ui::Image* icon, engine::ui::Image* regimeIcon,
               engine::ui::Text* text);

}  // namespace multiplayer
