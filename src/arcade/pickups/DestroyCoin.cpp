#include "arcade/pickups/DestroyCoin.h"

#include "foundation/EffectSounds.h"
#include "foundation/PreferenceKeys.h"
#include "foundation/SceneObjectNames.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Engine.h"
#include "platform/engine/media/AudioSource.h"

namespace arcade {

void DestroyCoin::awake() {
  IsScoreCheck = true;
  if (engine::Transform* holder = transform().parent()) {
    if (auto* sound = holder->sceneObject().getComponent<engine::AudioSource>()) source = *sound;
  }
  // The flag is static, so a take left uncounted in an earlier race would still be up.
  IsScore = false;
}

void DestroyCoin::onTriggerEnter(engine::Collider& other) {
  if (!other.sceneObject().compareTag(foundation::tags::Collider) || !IsScoreCheck) return;
  take();
  // A single-player coin takes itself twice: it rises twice as far, the flag is the same.
  if (engine().preferences().getString(foundation::keys::Singleplayer) == foundation::keys::singlePlayerMode) take();
  // Removal waits 0.2 s, and further colliders can enter in that time.
  IsScoreCheck = false;
}

void DestroyCoin::take() {
  // A coin whose holder carries no clip of its own sounds the game's coin chime.
  if (engine::AudioSource* sound = source.get(); sound != nullptr && sound->clip()) {
    sound->play();
  } else {
    foundation::playEffect(engine(), foundation::Effect::Coin, transform().position());
  }
  IsScore = true;
  transform().translate({0.0f, riseOnTake, 0.0f}, engine::Space::World);
  engine().destroy(sceneObject(), secondsToRemove);
}

}  // namespace arcade
