/*
 * Finds tracks by object name and puts a track on the widgets of a row or screen. Both named
 * lookups share one search and differ only in the list they pass, so a track can be known to the
 * game and still not be found online.
 */
#include "multiplayer/roomscreens/TrackShow.h"

#include "GameBalance/Settings.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Sprite.h"
#include "platform/engine/ui/Text.h"
#include "platform/kit/KitSettings.h"
#include "platform/kit/Presets.h"

namespace multiplayer {

const kit::TrackPreset* trackNamed(const std::vector<const kit::TrackPreset*>& tracks, const std::string& name) {
  for (const kit::TrackPreset* track : tracks) {
    // Null entries are skipped, and the first match wins.
    if (track && track->objectName == name) return track;
  }
  return nullptr;
}

const kit::TrackPreset* gameTrackNamed(const std::string& name) { return trackNamed(kit::KitSettings::game().Tracks, name); }

const kit::TrackPreset* onlineTrackNamed(const std::string& name) {
  return trackNamed(GameBalance::Settings::Instance().MultiplayerSettings().AvailableTracksForMultiplayer(), name);
}

std::string trackCaption(const kit::TrackPreset& track) {
  // "Oval" with the regime caption "Drift" gives "Oval: Drift"; without a regime the colon and
  // space remain.
  return track.displayName + ": " + (track.regime ? track.regime->caption : std::string());
}

void showTrack(const kit::TrackPreset& track, engine::ui::Image* icon, engine::ui::Image* regimeIcon,
               engine::ui::Text* text) {
  if (icon) icon->setSprite(engine::ui::Sprite::named(track.icon));
  // The null sprite clears the icon left by a previously shown track.
  if (regimeIcon) regimeIcon->setSprite(track.regime ? engine::ui::Sprite::named(track.regime->icon) : nullptr);
  if (text) text->setText(trackCaption(track));
}

}  // namespace multiplayer
