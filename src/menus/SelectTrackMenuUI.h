#pragma once
// The main menu's track chooser window: one track at a time with its name and regime, next and
// previous buttons (wrapping), and the select button of a shop window (free, for sale or locked
// behind another track). It lists the game settings' tracks, or the online tracks of the
// multiplayer settings while the hand-over says multiplayer; switching lists shows the first track.
// On select it hands the track to OnSelectTrackAction when a caller set one after opening (the room
// screen), else it stores the track for loading and opens the car chooser.
#include <functional>
#include <vector>

#include "menus/WindowWithShopLogic.h"

namespace kit {
class TrackPreset;
}

namespace menus {

class SelectCarMenuUI;

class SelectTrackMenuUI final : public WindowWithShopLogic {
 public:
  engine::Ref<engine::ui::Button> SetNextTrackButton;
  engine::Ref<engine::ui::Button> SetPrevTrackButton;
  engine::Ref<engine::ui::Text> TrackCaptionText;
  engine::Ref<engine::ui::Text> RegimeCaptionText;
  engine::Ref<SelectCarMenuUI> SelectCarMenu;

  // Receives the chosen track instead of going on to the car chooser; opening the window clears it.
  std::function<void(const kit::TrackPreset&)> OnSelectTrackAction;

  // The tracks the window steps through now.
  static std::vector<const kit::TrackPreset*> TrackList();

  void awake() override;
  void onEnable() override;

  void Open() override;
  void OnSelect() override;

  const kit::TrackPreset* SelectedTrack() const noexcept { return selectedTrack_; }

 private:
  void StepTrack(int step);
  void SelectTrack(const kit::TrackPreset& track);

  bool isMultiplayer_ = false;
  int currentTrackIndex_ = 0;
  const kit::TrackPreset* selectedTrack_ = nullptr;
};

}  // namespace menus
