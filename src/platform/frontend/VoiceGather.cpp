/*
 * Builds a new list of mixer voices from the engine's audio sources on each call and keeps no
 * state in between. The listener is looked up once, then the voices of each enabled source are
 * walked: those without a clip or samples drop out, the rest get a playback position worked out
 * from the clock and a gain for each side.
 */
#include "platform/frontend/VoiceGather.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include <glm/geometric.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/media/AudioListener.h"
#include "platform/engine/media/AudioSource.h"
#include "platform/frontend/ProceduralSounds.h"

namespace frontend {

namespace {

struct Ear {
  glm::vec3 position{0.0f};
  glm::vec3 right{1.0f, 0.0f, 0.0f};
};

std::optional<Ear> listenerOf(const engine::Engine& engine) {
  for (const engine::AudioListener* listener : engine.findObjectsOfType<engine::AudioListener>()) {
    if (listener->isActiveAndEnabled()) return Ear{listener->transform().position(), listener->transform().right()};
  }
  return std::nullopt;
}

// Equal-power gains for a loudness and a pan (-1 left .. 1 right); a centred sound plays at the
// same loudness on both sides as a sound that is not placed.
std::pair<float, float> placed(float loudness, float pan) {
  // Maps the pan to an angle from 0 to 90 degrees: at pan 1 the left gain is 0 and the right about
  // 1.41 times the loudness.
  const float angle = (pan + 1.0f) * 0.25f * std::numbers::pi_v<float>;
  return {loudness * std::cos(angle) * std::numbers::sqrt2_v<float>, loudness * std::sin(angle) * std::numbers::sqrt2_v<float>};
}

}  // namespace

std::vector<MixVoice> gatherVoices(const engine::Engine& engine) {
  std::vector<MixVoice> out;
  const std::optional<Ear> ear = listenerOf(engine);
  const double now = engine.time().unscaledTime();
  for (const engine::AudioSource* source : engine.findObjectsOfType<engine::AudioSource>()) {
    if (!source->isActiveAndEnabled()) continue;
    for (const engine::AudioSource::Voice& voice : source->voices()) {
      if (!voice.clip) continue;
      // Must run before the sample check, or a clip still waiting for its procedural sound would
      // be skipped.
      fillProceduralClip(*voice.clip);
      if (!voice.clip->hasSamples()) continue;
      MixVoice mix;
      mix.source = reinterpret_cast<std::uintptr_t>(source);
      mix.serial = voice.serial;
      mix.clip = voice.clip;
      mix.speed = std::fabs(source->pitch());
      // With basePosition 2, 3 s since baseTime and pitch -1.5 this gives 2 + 3 * 1.5 = 6.5 s; a
      // looping 4 s clip wraps it to 2.5 s.
      mix.position = voice.basePosition + (now - voice.baseTime) * mix.speed;
      mix.loop = source->loop() && !voice.oneShot;
      if (mix.loop && voice.clip->length() > 0.0f) mix.position = std::fmod(mix.position, voice.clip->length());
      mix.priority = source->priority();
      const float level = engine::AudioMixer::level(source->group());
      const float loudness = source->mute() ? 0.0f : source->volume() * voice.volumeScale * level;
      float left = loudness;
      float right = loudness;
      // Without a listener there is nothing to measure from, so both sides keep the plain
      // loudness.
      const float blend = ear ? source->spatialBlend() : 0.0f;
      if (blend > 0.0f) {
        const glm::vec3 offset = source->transform().position() - ear->position;
        const float distance = glm::length(offset);
        const float falloff = distance > minDistance ? minDistance / distance : 1.0f;
        // Almost on top of the listener the direction is undefined: centre the sound instead of
        // dividing by zero.
        const float pan = distance > 1e-4f ? std::clamp(glm::dot(offset / distance, ear->right), -1.0f, 1.0f) : 0.0f;
        const auto [l, r] = placed(loudness * falloff, pan);
        left = left * (1.0f - blend) + l * blend;
        right = right * (1.0f - blend) + r * blend;
      }
      mix.gainLeft = left;
      mix.gainRight = right;
      out.push_back(std::move(mix));
    }
  }
  return out;
}

}  // namespace frontend
