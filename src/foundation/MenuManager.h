#pragma once
// The menu's buttons: start a race scene with the loading overlay, open the settings, sign out.
// Each plays the click sound of the audio source on this behaviour's own scene object.
#include "foundation/LoadingRoutine.h"
#include "platform/engine/Behaviour.h"

namespace engine {
class AudioSource;
}

namespace foundation {

class MenuManager : public engine::Behaviour, public LoadingOverlay {
 public:
  engine::Ref<engine::AudioSource> source;  // taken from this object when the behaviour starts

  void start() override;

  // Loads the build index with the overlay and makes the button of the object named "Play"
  // non-interactable, so the load cannot be started twice.
  void LoadGamePlay(int LevelIndex);
  // Clones the template at this behaviour's position, with no rotation.
  void OnSettingClick(const engine::SceneObject& setting);
  // Signs out: the accounts client forgets all credentials and the sign-in scene loads at once.
  void OnHelpClick();

 private:
  void playClick();
};

}  // namespace foundation
