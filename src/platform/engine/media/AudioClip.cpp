/*
 * Builds a clip either from a known length alone or from samples, from which the length is then
 * worked out.
 */
#include "platform/engine/media/AudioClip.h"

#include <stdexcept>

namespace engine {

AudioClip::AudioClip(std::string name, float lengthSeconds) : name_(std::move(name)), length_(lengthSeconds) {
  // Written as a negated comparison so that NaN is refused too.
  if (!(lengthSeconds >= 0.0f)) throw std::invalid_argument("audio clip '" + name_ + "': length must not be negative");
}

AudioClip::AudioClip(std::string name, int frequency, int channels, std::vector<float> samples) : name_(std::move(name)) {
  setSamples(frequency, channels, std::move(samples));
}

void AudioClip::setSamples(int frequency, int channels, std::vector<float> samples) {
  if (frequency <= 0 || channels <= 0) {
    throw std::invalid_argument("audio clip '" + name_ + "': frequency and channels must be positive");
  }
  if (samples.size() % static_cast<std::size_t>(channels) != 0) {
    throw std::invalid_argument("audio clip '" + name_ + "': samples are not a whole number of frames");
  }
  frequency_ = frequency;
  channels_ = channels;
  samples_ = std::move(samples);
  // Length counts frames, not samples: 88200 samples in 2 channels at 44100 Hz are 44100 frames,
  // so 1 second. No samples give length 0.
  length_ = static_cast<float>(static_cast<double>(samples_.size() / static_cast<std::size_t>(channels)) / frequency);
}

}  // namespace engine
