/*
 * Keeps an index into the current track list and shows that track's name, regime and lock state.
 * Enabling the window and both step buttons go through StepTrack, which fetches the list afresh
 * and passes the track to SelectTrack. Selecting hands the track to the caller's action, or stores
 * it and opens the car chooser.
 */
#include "menus/SelectTrackMenuUI.h"

#include "GameBalance/Settings.h"
#include "platform/engine/ui/BindClick.h"
#include "menus/SelectCarMenuUI.h"
#include "menus/WindowsController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/Text.h"
#include "platform/kit/KitSettings.h"
#include "platform/kit/TimeText.h"
#include "platform/kit/WorldLoading.h"

namespace menus {
namespace {

void setText(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
  if (engine::ui::Text* present = text.get()) present->setText(value);
}

}  // namespace

std::vector<const kit::TrackPreset*> SelectTrackMenuUI::TrackList() {
  if (kit::WorldLoading::isMultiplayer()) {
    return GameBalance::Settings::Instance().MultiplayerSettings().AvailableTracksForMultiplayer();
  }
  return kit::KitSettings::game().Tracks;
}

void SelectTrackMenuUI::awake() {
  bindClick(SetNextTrackButton, *this, [](SelectTrackMenuUI& window) { window.StepTrack(1); });
  bindClick(SetPrevTrackButton, *this, [](SelectTrackMenuUI& window) { window.StepTrack(-1); });
}

void SelectTrackMenuUI::onEnable() {
  WindowWithShopLogic::onEnable();
  if (kit::WorldLoading::isMultiplayer() != isMultiplayer_) {
    isMultiplayer_ = kit::WorldLoading::isMultiplayer();
    currentTrackIndex_ = 0;
  }
  // A step of 0 brings the kept index into the range of the current list and refreshes the texts
  // and select button.
  StepTrack(0);
}

void SelectTrackMenuUI::Open() {
  // An action left from an earlier opening would otherwise receive the track instead of the car
  // chooser opening.
  OnSelectTrackAction = nullptr;
  WindowWithShopLogic::Open();
}

void SelectTrackMenuUI::StepTrack(int step) {
  const std::vector<const kit::TrackPreset*> tracks = TrackList();
  if (tracks.empty()) {
    engine().log().warning("SelectTrackMenuUI on '" + name() + "' has no tracks to show");
    return;
  }
  // With four tracks, 3 + 1 wraps to 0 and 0 - 1 wraps to 3.
  currentTrackIndex_ = kit::wrapClamp(currentTrackIndex_ + step, static_cast<int>(tracks.size()));
  SelectTrack(*tracks[static_cast<std::size_t>(currentTrackIndex_)]);
}

void SelectTrackMenuUI::SelectTrack(const kit::TrackPreset& track) {
  selectedTrack_ = &track;
  setText(TrackCaptionText, track.displayName);
  // A track without a regime gets an empty caption, so the previous track's text does not linger.
  setText(RegimeCaptionText, track.regime != nullptr ? track.regime->caption : std::string());
  RefreshButtonState(track.locked);
}

void SelectTrackMenuUI::OnSelect() {
  if (selectedTrack_ == nullptr) return;
  if (OnSelectTrackAction) {
    OnSelectTrackAction(*selectedTrack_);
    return;
  }
  // Stored before the car chooser opens, because its OnSelect reads this track to start the race.
  // The path through the caller's action leaves the stored track alone.
  kit::WorldLoading::setLoadingTrack(selectedTrack_);
  WindowsController* stack = WindowsController::Instance();
  SelectCarMenuUI* cars = SelectCarMenu.get();
  if (stack == nullptr || cars == nullptr) {
    engine().log().error("SelectTrackMenuUI: no window stack or car chooser to go on to");
    return;
  }
  stack->OpenWindow(*cars);
}

}  // namespace menus
