/*
 * Plays a changing set of voices into a float buffer, resampling each clip to the output rate.
 * update replaces the voice list while carrying playheads over, and mix advances those playheads
 * and records the voices that ran out. The finished list links the two: mix adds to it, and update
 * uses it to keep an ended voice from starting again.
 */
#include "platform/frontend/Mixer.h"

#include <algorithm>
#include <cmath>

namespace frontend {

void Mixer::update(std::vector<MixVoice> voices) {
  auto key = [](const MixVoice& v) { return Key{v.source, v.serial}; };
  // Forget finished voices the engine no longer lists; skip the ones it still does.
  std::erase_if(finished_, [&](const Key& k) {
    return std::none_of(voices.begin(), voices.end(), [&](const MixVoice& v) { return key(v) == k; });
  });
  // This must follow the pruning above: once a finished voice is removed from the list, its key
  // would look unlisted, be forgotten, and the voice would restart on the next update.
  std::erase_if(voices, [&](const MixVoice& v) {
    return !v.clip || !v.clip->hasSamples() || std::find(finished_.begin(), finished_.end(), key(v)) != finished_.end();
  });
  std::stable_sort(voices.begin(), voices.end(), [](const MixVoice& a, const MixVoice& b) {
    if (a.priority != b.priority) return a.priority < b.priority;
    return a.gainLeft + a.gainRight > b.gainLeft + b.gainRight;
  });
  // A voice cut here loses its playhead; if it gets in again later, it starts from the engine's
  // position.
  if (voices.size() > maxVoices_) voices.resize(maxVoices_);

  std::vector<Playing> next;
  next.reserve(voices.size());
  for (MixVoice& voice : voices) {
    const auto same = std::find_if(voices_.begin(), voices_.end(), [&](const Playing& p) {
      return p.voice.source == voice.source && p.voice.serial == voice.serial && p.voice.clip == voice.clip;
    });
    // A new voice converts seconds to frames: 0.5 s in a 44100 Hz clip starts at frame 22050. A
    // voice whose clip was swapped counts as new too.
    const double frame = same != voices_.end() ? same->frame : voice.position * voice.clip->frequency();
    next.push_back({std::move(voice), frame});
  }
  voices_ = std::move(next);
}

void Mixer::mixVoice(Playing& playing, float* out, int frames) {
  const engine::AudioClip& clip = *playing.voice.clip;
  const std::vector<float>& samples = clip.samples();
  const int channels = clip.channels();
  const double length = static_cast<double>(samples.size() / static_cast<std::size_t>(channels));
  // Clip frames per output frame: a 22050 Hz clip at speed 1 into 44100 Hz output advances by 0.5.
  const double step = playing.voice.speed * clip.frequency() / outputRate_;
  // Blends two neighbouring frames linearly: at 2.25 gives 0.75 of frame 2 and 0.25 of frame 3.
  // After the last frame a loop blends into frame 0, while a single play repeats the last one. A
  // mono clip serves both sides through the channel limit.
  auto sample = [&](double at, int channel) {
    const auto i = static_cast<std::size_t>(at);
    const auto j = i + 1 < static_cast<std::size_t>(length) ? i + 1 : (playing.voice.loop ? 0 : i);
    const auto frac = static_cast<float>(at - std::floor(at));
    const std::size_t c = static_cast<std::size_t>(std::min(channel, channels - 1));
    const auto ch = static_cast<std::size_t>(channels);
    return samples[i * ch + c] * (1.0f - frac) + samples[j * ch + c] * frac;
  };
  for (int f = 0; f < frames; ++f) {
    if (playing.frame >= length) {
      if (!playing.voice.loop || length <= 0.0) return;
      // Keeps the fraction past the end, so 100.5 in a clip of 100 frames continues at 0.5 without
      // a jump in the loop.
      playing.frame = std::fmod(playing.frame, length);
    }
    out[2 * f] += sample(playing.frame, 0) * playing.voice.gainLeft;
    out[2 * f + 1] += sample(playing.frame, 1) * playing.voice.gainRight;
    playing.frame += step;
  }
}

void Mixer::mix(float* out, int frames) {
  for (Playing& playing : voices_) mixVoice(playing, out, frames);
  std::erase_if(voices_, [this](const Playing& p) {
    const auto& clip = *p.voice.clip;
    const bool done = !p.voice.loop && p.frame >= static_cast<double>(clip.samples().size() / static_cast<std::size_t>(clip.channels()));
    if (done) finished_.emplace_back(p.voice.source, p.voice.serial);
    return done;
  });
  // Clamping waits until all voices are summed, since clipping partial sums would change the mix.
  for (int i = 0; i < 2 * frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace frontend
