#pragma once
// The music holder: its scene object survives scene changes with the music's audio source. A
// scene loaded later with its own holder does not stack a second music: the same music keeps
// playing (the newcomer removes itself), other music replaces the earlier holder.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace engine {
class AudioSource;
}

namespace menus {

class SoundController final : public engine::Behaviour {
 public:
  engine::Ref<engine::AudioSource> source;

  void start() override;

 private:
  // The holder that survives, until another takes its place.
  inline static engine::Ref<SoundController> kept_;
};

}  // namespace menus
