#pragma once
// Where interface sounds (clicks, window swooshes) are played: the menus' sound player installs
// itself here, so scenery behaviours reach it without depending on the menus.
#include "platform/engine/media/AudioClip.h"

namespace race {

class InterfaceSoundPlayer {
 public:
  virtual ~InterfaceSoundPlayer() = default;
  // Plays the clip on a free interface source; a null clip does nothing.
  virtual void PlayAudioClip(engine::AudioClipPtr clip) = 0;

  // The installed player, or nullptr. The installer uninstalls it (nullptr) before it goes away.
  static InterfaceSoundPlayer* installed() noexcept { return installed_; }
  static void install(InterfaceSoundPlayer* player) noexcept { installed_ = player; }

 private:
  static inline InterfaceSoundPlayer* installed_ = nullptr;
};

}  // namespace race
