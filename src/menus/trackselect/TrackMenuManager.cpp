/*
 * Starts a race by the stored mode: single player goes to the race loader in the scene and takes
 * no notice of LevelIndex, while another stored value opens the scene with that build index behind
 * the loading overlay.
 */
#include "menus/trackselect/TrackMenuManager.h"

#include "foundation/PreferenceKeys.h"
#include "foundation/SceneCatalogue.h"
#include "foundation/SettingsReturn.h"
#include "multiplayer/lobby/SceneManager_.h"
#include "platform/engine/Engine.h"
#include "platform/engine/media/AudioSource.h"
#include "platform/engine/ui/Button.h"

namespace menus {

void TrackMenuManager::start() { source = sceneObject().getComponent<engine::AudioSource>(); }

void TrackMenuManager::click() {
  if (source) source->play();
}

void TrackMenuManager::LoadGamePlay(int LevelIndex) {
  if (engine().preferences().getString(foundation::keys::Singleplayer) == foundation::keys::singlePlayerMode) {
    if (multiplayer::SceneManager_* loader = multiplayer::SceneManager_::Instance.get()) {
      loader->OnInit();
    } else {
      engine().log().error("No single-player race loader in the scene; the race does not start");
    }
    engine().log().info("Single  Player");
    return;
  }
  startRoutine(foundation::LoadingRoutine(engine(), *this, LevelIndex, foundation::PercentForm::Whole));
  // Blocking the button once the load has begun keeps a second press from starting another; a
  // missing object or button is passed over.
  engine::SceneObject* play = engine().find(playButtonName);
  if (auto* button = play ? play->getComponent<engine::ui::Button>() : nullptr) button->setInteractable(false);
}

void TrackMenuManager::OnSettingClick() {
  click();
  foundation::openSettings(engine());
}

void TrackMenuManager::OnHelpClick() { click(); }

}  // namespace menus
