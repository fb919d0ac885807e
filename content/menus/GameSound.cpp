/*
 * Applies the stored volumes and plays a click sound for button clicks, with one listener id
 * shared by start and stop.
 */
#include "content/menus/GameSound.h"

#include <memory>
#include <optional>

#include "menus/SoundControllerInUI.h"
#include "platform/engine/ui/Button.h"
#include "platform/kit/GameOptions.h"

namespace menucontent {
namespace {

constexpr float clickSeconds = 0.03f;  // the procedural click's length

std::optional<engine::ui::ListenerId>& clickListener() {
  static std::optional<engine::ui::ListenerId> id;
  return id;
}

}  // namespace

void startGameSound() {
  kit::GameOptions::updateAudioMixer();
  // A second start refreshes the volumes but adds no second listener, which would double the
  // click.
  if (clickListener()) return;
  static const engine::AudioClipPtr click = std::make_shared<engine::AudioClip>("click", clickSeconds);
  clickListener() = engine::ui::Button::anyPointerClick().addListener([] { menus::SoundControllerInUI::PlayAudioClip(click); });
}

void stopInterfaceClicks() {
  if (!clickListener()) return;
  engine::ui::Button::anyPointerClick().removeListener(*clickListener());
  // Emptying the id lets a later start attach the listener again.
  clickListener().reset();
}

}  // namespace menucontent
