/*
 * Button handlers that share one click sound, looked up once at start. A race load runs as a
 * routine started on this behaviour, while the settings are cloned and signing out changes the
 * scene directly.
 */
#include "foundation/MenuManager.h"

#include "foundation/AccountsClientSlot.h"
#include "foundation/SceneCatalogue.h"
#include "platform/backend/BackendClient.h"
#include "platform/engine/Engine.h"
#include "platform/engine/media/AudioSource.h"
#include "platform/engine/ui/Button.h"

namespace foundation {

void MenuManager::start() { source = getComponent<engine::AudioSource>(); }

void MenuManager::playClick() {
  if (source) source->play();
}

void MenuManager::LoadGamePlay(int LevelIndex) {
  playClick();
  // Passing *this copies its LoadingOverlay base, so the routine works on its own copy of the
  // three references.
  startRoutine(LoadingRoutine(engine(), *this, LevelIndex, PercentForm::Whole));
  // The load has been started by now, so a missing button costs only the warning, not the race.
  engine::SceneObject* play = engine().find("Play");
  engine::ui::Button* button = play != nullptr ? play->getComponent<engine::ui::Button>() : nullptr;
  if (button == nullptr) {
    engine().log().warning("MenuManager: no \"Play\" button to disable");
    return;
  }
  button->setInteractable(false);
}

void MenuManager::OnSettingClick(const engine::SceneObject& setting) {
  engine().instantiate(setting, transform().position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  playClick();
}

void MenuManager::OnHelpClick() {
  if (racing::backend::BackendClient* client = accountsClient()) {
    client->forgetAllCredentials();
  } else {
    engine().log().warning("MenuManager: no accounts client to sign out of");
  }
  engine().scenes().loadScene(scenes::LoginScreen);
  playClick();
}

}  // namespace foundation
