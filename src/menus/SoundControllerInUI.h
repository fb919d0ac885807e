#pragma once
// The interface-sound player: one controller that survives scene changes and plays each sound on
// the first pooled audio source that is free, adding a copy of SourceRef only when every pooled
// source is busy. The pool therefore grows to the number of sounds that overlap, never shrinks.
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/media/AudioClip.h"

namespace engine {
class AudioSource;
}

namespace menus {

class SoundControllerInUI final : public engine::Behaviour {
 public:
  // Each new pooled source is this much less important than the one before it.
  static constexpr int priorityStep = 8;

  engine::Ref<engine::AudioSource> SourceRef;  // the source to copy, set in the template
  std::vector<engine::Ref<engine::AudioSource>> SourcePool;

  static SoundControllerInUI* Instance() noexcept { return instance_.get(); }
  // Plays an interface sound; a null clip is ignored. Without a controller one is made from the
  // template the kit's resources settings name.
  static void PlayAudioClip(const engine::AudioClipPtr& clip);

  void awake() override;

 private:
  void Play(const engine::AudioClipPtr& clip);
  engine::AudioSource* FreeSource() const;
  engine::AudioSource* AddPooledSource();

  inline static engine::Ref<SoundControllerInUI> instance_;
};

}  // namespace menus
