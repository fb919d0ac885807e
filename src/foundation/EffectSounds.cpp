/*
 * Keeps one shared clip for each effect and plays it at a point in the world; the effect's
 * enumerator value is the index into the clip tables.
 */
#include "foundation/EffectSounds.h"

#include <array>
#include <memory>

#include "platform/engine/media/AudioSource.h"

namespace foundation {
namespace {

struct EffectClip {
  const char* name;
  float seconds;  // the procedural sound's own length, so the one-shot object lives as long
};

// Order must match Effect: Effect::Missile is 8, so row 8 is "missile". A row out of place would
// play another effect's sound.
constexpr std::array<EffectClip, 10> clips{{
    {"coin", 0.16f},
    {"prize box", 0.28f},
    {"impact", 0.35f},
    {"light bolt", 0.4f},
    {"nitrous", 1.0f},
    {"shield", 0.6f},
    {"oil spill", 0.5f},
    {"ghost", 0.9f},
    {"missile", 0.8f},
    {"gun", 0.12f},
}};

}  // namespace

const engine::AudioClipPtr& effectClip(Effect effect) {
  // Built on the first call and kept, so the returned reference stays valid afterwards.
  static const std::array<engine::AudioClipPtr, clips.size()> made = [] {
    std::array<engine::AudioClipPtr, clips.size()> out;
    for (std::size_t i = 0; i < clips.size(); ++i) out[i] = std::make_shared<engine::AudioClip>(clips[i].name, clips[i].seconds);
    return out;
  }();
  return made[static_cast<std::size_t>(effect)];
}

void playEffect(engine::Engine& engine, Effect effect, glm::vec3 position, float volume) {
  engine::AudioSource::playClipAtPoint(engine, effectClip(effect), position, volume);
}

}  // namespace foundation
