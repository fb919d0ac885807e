/*
 * Fills one row from a player's properties and, for the local player, sends the measured ping back
 * as a property. UpdateProperties must run first: it sets isLocalPlayer_, and until then update()
 * returns at once. The published ping is read again by UpdateProperties from the properties passed
 * to it.
 */
#include "multiplayer/roomscreens/PlayerItemInRoomUI.h"

#include <utility>

#include "GameBalance/Settings.h"
#include "multiplayer/lobby/RoomServiceOf.h"
#include "multiplayer/protocol/PropertyKeys.h"
#include "multiplayer/protocol/RoomReading.h"
#include "multiplayer/roomscreens/PingIndicator.h"
#include "multiplayer/roomscreens/TrackShow.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Shown.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/rooms/client/RoomService.h"

namespace multiplayer {

void PlayerItemInRoomUI::UpdateProperties(const rooms::Player& targetPlayer, std::function<void()> kickAction) {
  isLocalPlayer_ = targetPlayer.isLocal;
  const bool ready = isReady(targetPlayer);
  engine::setShown(ReadyObject.get(), ready);
  engine::setShown(NotReadyObject.get(), !ready);
  if (PlayerCarText) {
    PlayerCarText->setText(stringProperty(targetPlayer.properties, PlayerProperty::CarCaption).value_or(""));
  }

  // The button is shown or hidden before the action is moved away, since a moved-from function
  // can't be relied on to test true. Old listeners are removed first; otherwise repeated updates
  // would stack kicks on one click.
  if (KickButton) {
    KickButton->sceneObject().setActive(static_cast<bool>(kickAction));
    KickButton->onClick().removeAllListeners();
    if (kickAction) KickButton->onClick().addListener(std::move(kickAction));
  }

  if (SelectedTrackHolder) {
    trackName = stringProperty(targetPlayer.properties, PlayerProperty::TrackVote).value_or("");
    // A vote for a track this game does not offer online shows as no vote.
    const kit::TrackPreset* track = trackName.empty() ? nullptr : onlineTrackNamed(trackName);
    engine::setShown(SelectedTrackHolder.get(), track != nullptr);
    if (track) showTrack(*track, TrackIconImage.get(), RegimeIconImage.get(), TrackNameText.get());
  }

  const std::optional<int> ping = intProperty(targetPlayer.properties, PlayerProperty::Ping);
  // Without a published ping there is no number to rate, so the icon hides and showPing is
  // skipped.
  if (PingIndicatorImage) PingIndicatorImage->sceneObject().setActive(ping.has_value());
  if (ping) showPing(*ping, PingIndicatorImage.get(), PingText.get(), GameBalance::Settings::Instance().MultiplayerSettings());
}

void PlayerItemInRoomUI::update() {
  // Only the local player's row publishes: one write per interval, however many rows show.
  if (!isLocalPlayer_) return;
  rooms::RoomService* service = roomServiceOf(sceneObject().engine());
  if (service == nullptr || !service->inRoom()) return;
  const float interval = GameBalance::Settings::Instance().MultiplayerSettings().PingUpdateSettings();
  const std::int64_t now = service->serverTimeMs();
  // A time sync may set the clock back; the interval then counts from the new reading.
  if (lastSampleMs_ && now < *lastSampleMs_) lastSampleMs_ = now;
  // An empty lastSampleMs_ means nothing was sent yet, so the first sample goes out at once. With
  // an interval of 5 s, a last sample at 10000 and now at 12000, Timer is 3 and the row waits; at
  // 15000 it is 0 and the row publishes.
  if (lastSampleMs_) {
    Timer = interval - static_cast<float>(now - *lastSampleMs_) / 1000.0f;
    if (Timer > 0.0f) return;
  }
  lastSampleMs_ = now;
  Timer = interval;
  service->setPlayerProperties({{PlayerProperty::Ping, service->pingMs()}});
}

}  // namespace multiplayer
