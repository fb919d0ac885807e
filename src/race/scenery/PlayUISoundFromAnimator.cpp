/*
 * Forwards the event's clip straight to the menus' static sound controller, keeping no state.
 */
#include "race/scenery/PlayUISoundFromAnimator.h"

#include "menus/SoundControllerInUI.h"

namespace race {

void PlayUISoundFromAnimator::PlaySound(engine::AudioClipPtr clip) { menus::SoundControllerInUI::PlayAudioClip(clip); }

}  // namespace race
