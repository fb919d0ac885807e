#include "menus/SceneMusic.h"

#include <array>
#include <memory>

#include "menus/SoundController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/media/AudioSource.h"

namespace menus {
namespace {

constexpr float musicSeconds = 8.0f;  // the procedural loops' length
constexpr float musicVolume = 0.5f;   // under the effects

// One clip per kind, shared by every holder: the holder keeps the music playing when a newcomer
// brings the same clip.
const engine::AudioClipPtr& clipFor(MusicKind kind) {
  static const std::array<engine::AudioClipPtr, 3> clips{
      std::make_shared<engine::AudioClip>("menu music", musicSeconds),
      std::make_shared<engine::AudioClip>("race music", musicSeconds),
      std::make_shared<engine::AudioClip>("results music", musicSeconds),
  };
  return clips[static_cast<std::size_t>(kind)];
}

}  // namespace

engine::SceneObject& addSceneMusic(engine::Engine& engine, MusicKind kind) {
  engine::SceneObject& holder = engine.createObject(musicHolderName);
  auto& source = holder.addComponent<engine::AudioSource>();
  source.setGroup(engine::AudioGroup::Music);
  source.setClip(clipFor(kind));
  source.setLoop(true);
  source.setVolume(musicVolume);
  source.setPriority(0);  // never dropped for effects
  source.setPlayOnAwake(true);
  holder.addComponent<SoundController>();
  return holder;
}

}  // namespace menus
