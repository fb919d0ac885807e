#include "platform/engine/media/AudioMixer.h"

#include <algorithm>
#include <atomic>

namespace engine {
namespace {

// The frame loop writes, the audio thread may read.
std::atomic<float>& slot(AudioGroup group) noexcept {
  static std::atomic<float> effects{1.0f};
  static std::atomic<float> music{1.0f};
  return group == AudioGroup::Music ? music : effects;
}

}  // namespace

float AudioMixer::level(AudioGroup group) noexcept { return slot(group).load(); }

void AudioMixer::setLevel(AudioGroup group, float level) noexcept { slot(group).store(std::clamp(level, 0.0f, 1.0f)); }

}  // namespace engine
