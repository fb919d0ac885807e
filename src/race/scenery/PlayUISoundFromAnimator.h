#pragma once
// Lets an animation's events play interface sounds through the interface-sound player: an event
// calls PlaySound(clip).
#include "platform/engine/Behaviour.h"
#include "platform/engine/media/AudioClip.h"

namespace race {

class PlayUISoundFromAnimator final : public engine::Behaviour {
 public:
  void PlaySound(engine::AudioClipPtr clip);
};

}  // namespace race
