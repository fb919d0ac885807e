/*
 * Routes a static play request to a single shared controller and from there to an audio source in
 * its pool. PlayAudioClip makes the controller from the template if none exists, awake claims
 * instance_ and removes later duplicates, and Play takes a free source or adds one. When no
 * controller or source can be had, the sound is dropped.
 */
#include "menus/SoundControllerInUI.h"

#include "platform/engine/Engine.h"
#include "platform/engine/media/AudioSource.h"
#include "platform/kit/KitSettings.h"
#include "platform/kit/TemplateLibrary.h"

namespace menus {

void SoundControllerInUI::PlayAudioClip(const engine::AudioClipPtr& clip) {
  if (!clip) return;
  if (!instance_) {
    engine::Engine* engine = engine::Engine::current();
    const engine::SceneObject* made = kit::TemplateLibrary::find(kit::KitSettings::resources().SoundControllerInUITemplate);
    if (engine == nullptr || made == nullptr) return;
    engine->instantiate(*made);  // the copy claims the instance when it wakes
  }
  // Read again since the template may hold no such controller, which leaves instance_ null.
  if (SoundControllerInUI* controller = instance_.get()) controller->Play(clip);
}

void SoundControllerInUI::awake() {
  if (instance_ && instance_.get() != this) {
    engine().destroy(sceneObject());
    return;
  }
  instance_ = this;
  engine().keepAcrossScenes(sceneObject());
}

void SoundControllerInUI::Play(const engine::AudioClipPtr& clip) {
  engine::AudioSource* source = FreeSource();
  if (source == nullptr) source = AddPooledSource();
  if (source == nullptr) return;
  source->setClip(clip);
  source->play();
}

engine::AudioSource* SoundControllerInUI::FreeSource() const {
  // Destroyed sources are skipped but keep their place in the pool.
  for (const engine::Ref<engine::AudioSource>& pooled : SourcePool) {
    if (engine::AudioSource* source = pooled.get(); source != nullptr && !source->isPlaying()) return source;
  }
  return nullptr;
}

engine::AudioSource* SoundControllerInUI::AddPooledSource() {
  const engine::AudioSource* original = SourceRef.get();
  if (original == nullptr) {
    engine().log().warning("SoundControllerInUI has no SourceRef to copy; the sound is skipped");
    return nullptr;
  }
  engine::SceneObject& copy = engine().instantiate(original->sceneObject(), &transform());
  copy.setActive(true);  // a pooled source must be able to play even when the original is hidden
  engine::AudioSource* source = copy.getComponent<engine::AudioSource>();
  // The size is read before the new source is added: from an empty pool the copies get 0, 8, 16.
  source->setPriority(priorityStep * static_cast<int>(SourcePool.size()));
  SourcePool.emplace_back(source);
  return source;
}

}  // namespace menus
