#include "race/results/AttentionUI.h"

#include "menus/SoundControllerInUI.h"
#include "platform/engine/Engine.h"
#include "platform/kit/LoadingScreen.h"

namespace race {

void AttentionUI::awake() {
  const bool mobile = engine().application().isMobilePlatform();
  if (PCTextObject) PCTextObject->setActive(!mobile);
  if (MobileTextObject) MobileTextObject->setActive(mobile);
}

void AttentionUI::update() {
  const engine::Input& input = engine().input();
  if (input.touchCount() == 0 && !input.anyKey()) return;
  // Removed at once, so a key still held next frame cannot start a second load.
  engine().destroy(*this);
  menus::SoundControllerInUI::PlayAudioClip(ClickClip);
  kit::LoadingScreen::instance().loadScene(NextSceneName);
}

}  // namespace race
