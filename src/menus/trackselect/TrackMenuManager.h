#pragma once
// The race start button of the track screen: a single-player race goes through the single-player
// race loader; a multiplayer one opens the scene whose build index the button passes.
#include "foundation/LoadingRoutine.h"
#include "platform/engine/Behaviour.h"

namespace engine {
class AudioSource;
}

namespace menus {

class TrackMenuManager final : public engine::Behaviour, public foundation::LoadingOverlay {
 public:
  // The scene object whose button is blocked while a multiplayer scene loads.
  static constexpr const char* playButtonName = "Play";

  engine::Ref<engine::AudioSource> source;

  void start() override;

  void LoadGamePlay(int LevelIndex);
  // Opens the settings scene, whose back button comes back to the track screen.
  void OnSettingClick();
  void OnHelpClick();

 private:
  void click();
};

}  // namespace menus
