#include "content/menus/GameSound.h"

#include <memory>

#include "menus/SoundControllerInUI.h"
#include "platform/engine/ui/Button.h"
#include "platform/kit/GameOptions.h"

namespace menucontent {
namespace {

constexpr float clickSeconds = 0.03f;  // the procedural click's length

}  // namespace

void startGameSound() {
  kit::GameOptions::updateAudioMixer();
  static const engine::AudioClipPtr click = std::make_shared<engine::AudioClip>("click", clickSeconds);
  static const bool wired = [] {
    engine::ui::Button::anyPointerClick().addListener([] { menus::SoundControllerInUI::PlayAudioClip(click); });
    return true;
  }();
  (void)wired;
}

}  // namespace menucontent
