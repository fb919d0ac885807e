#pragma once
// Test helper: how many plays of an effect sound now (each is a one-shot object at a point).
#include "foundation/EffectSounds.h"
#include "platform/engine/Engine.h"
#include "platform/engine/media/AudioSource.h"

namespace foundationtest {

inline int effectsHeard(const engine::Engine& engine, foundation::Effect effect) {
  int count = 0;
  for (const engine::AudioSource* source : engine.findObjectsOfType<engine::AudioSource>()) {
    count += source->clip() == foundation::effectClip(effect) && source->isPlaying();
  }
  return count;
}

}  // namespace foundationtest
