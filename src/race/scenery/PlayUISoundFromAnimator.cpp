#include "race/scenery/PlayUISoundFromAnimator.h"

#include "platform/engine/Engine.h"
#include "race/scenery/InterfaceSoundPlayer.h"

namespace race {

void PlayUISoundFromAnimator::PlaySound(engine::AudioClipPtr clip) {
  InterfaceSoundPlayer* player = InterfaceSoundPlayer::installed();
  if (player == nullptr) {
    engine().log().warning("No interface sound player for the animation sound on \"" + name() + "\"");
    return;
  }
  player->PlayAudioClip(std::move(clip));
}

}  // namespace race
