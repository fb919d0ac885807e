/*
 * Keeps a list of playing voices and derives each one's position from the engine's unscaled clock
 * instead of advancing it per frame. Starting a sound appends a voice stamped with the current
 * time. Finished voices leave the list only when a query or a new start prunes it, which is why
 * the list is mutable and const getters can shrink it.
 */
#include "platform/engine/media/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"

namespace engine {

AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      clip_(other.clip_),
      volume_(other.volume_),
      pitch_(other.pitch_),
      priority_(other.priority_),
      loop_(other.loop_),
      mute_(other.mute_),
      playOnAwake_(other.playOnAwake_),
      spatialBlend_(other.spatialBlend_),
      group_(other.group_) {}

void AudioSource::setClip(AudioClipPtr clip) {
  // Setting the same clip again leaves it playing; a different clip ends only the source's own
  // voice, and one-shots play on.
  if (clip == clip_) return;
  std::erase_if(voices_, [](const Voice& v) { return !v.oneShot; });
  clip_ = std::move(clip);
}

void AudioSource::setVolume(float volume) noexcept { volume_ = std::clamp(volume, 0.0f, 1.0f); }

void AudioSource::setPriority(int priority) noexcept { priority_ = std::clamp(priority, 0, 256); }

void AudioSource::setSpatialBlend(float blend) noexcept { spatialBlend_ = std::clamp(blend, 0.0f, 1.0f); }

void AudioSource::setPitch(float pitch) {
  pitch = std::clamp(pitch, -3.0f, 3.0f);
  if (pitch == pitch_) return;
  // Voices keep the place they reached at the old speed.
  const double at = now();
  // Position is elapsed time times the current pitch, so each voice is rebased before the pitch
  // changes. Two seconds in at pitch 1, a switch to 2 continues from 2; without this it would jump
  // to 4.
  for (Voice& voice : voices_) {
    voice.basePosition = position(voice, at);
    voice.baseTime = at;
  }
  pitch_ = pitch;
}

double AudioSource::now() const { return sceneObject().engine().time().unscaledTime(); }

double AudioSource::position(const Voice& voice, double at) const {
  return voice.basePosition + (at - voice.baseTime) * std::fabs(pitch_);
}

bool AudioSource::sounding(const Voice& voice, double at) const {
  if (!voice.clip) return false;
  // A looping voice's position grows past the clip length unwrapped. Zero-length clips are
  // excluded, so they end at once.
  if (loop_ && !voice.oneShot) return voice.clip->length() > 0.0f;
  return position(voice, at) < voice.clip->length();
}

void AudioSource::prune() const {
  if (voices_.empty()) return;
  const double at = now();
  std::erase_if(voices_, [&](const Voice& v) { return !sounding(v, at); });
}

void AudioSource::startVoice(AudioClipPtr clip, float volumeScale, bool oneShot) {
  if (!clip) return;
  if (!isActiveAndEnabled()) {
    sceneObject().engine().log().warning("cannot play a disabled audio source on '" + name() + "'");
    return;
  }
  prune();
  // The source's own clip has at most one voice, while one-shots pile up freely.
  if (!oneShot) std::erase_if(voices_, [](const Voice& v) { return !v.oneShot; });
  voices_.push_back({std::move(clip), volumeScale, oneShot, nextSerial_++, 0.0, now()});
}

void AudioSource::play() { startVoice(clip_, 1.0f, false); }

void AudioSource::playOneShot(AudioClipPtr clip, float volumeScale) { startVoice(std::move(clip), volumeScale, true); }

void AudioSource::stop() noexcept { voices_.clear(); }

bool AudioSource::isPlaying() const {
  prune();
  return !voices_.empty();
}

float AudioSource::time() const {
  prune();
  for (const Voice& voice : voices_) {
    if (voice.oneShot) continue;
    const double at = position(voice, now());
    const double length = voice.clip->length();
    // With a 3 second looping clip, position 7.5 reads as 1.5.
    return static_cast<float>(loop_ && length > 0.0 ? std::fmod(at, length) : at);
  }
  return 0.0f;
}

// The reference is to the live list, which isPlaying() and time() may also shorten, so iterators
// must not be kept across those calls.
const std::vector<AudioSource::Voice>& AudioSource::voices() const {
  prune();
  return voices_;
}

void AudioSource::onEnable() {
  if (playOnAwake_) play();
}

void AudioSource::onDisable() { stop(); }

void AudioSource::playClipAtPoint(Engine& engine, AudioClipPtr clip, glm::vec3 position, float volume) {
  if (!clip) return;
  SceneObject& holder = engine.createObject("One-shot sound");
  holder.transform().setPosition(position);
  auto& source = holder.addComponent<AudioSource>();
  source.setClip(clip);
  source.setVolume(volume);
  source.setSpatialBlend(1.0f);
  source.play();
  engine.destroy(holder, clip->length());
}

}  // namespace engine
