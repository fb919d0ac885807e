#pragma once
// Mixes the playing voices into stereo output. The frame loop hands it the voices of each frame;
// a voice it already plays keeps its own playhead (so playback runs smoothly between frames), a new
// one starts where the engine says it is, and one that played out here is not started again while
// the engine still lists it. Only the maxVoices most important voices sound (lowest
// priority number first, louder first among equals). Not thread-safe: the audio output locks.
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/engine/media/AudioClip.h"

namespace frontend {

struct MixVoice {
  std::uintptr_t source = 0;  // which audio source (its address)
  std::uint64_t serial = 0;   // which play of it
  engine::AudioClipPtr clip;  // with samples
  double position = 0.0;      // seconds into the clip now
  float speed = 1.0f;         // playback speed (the pitch's magnitude)
  float gainLeft = 1.0f;
  float gainRight = 1.0f;
  bool loop = false;
  int priority = 128;         // 0 the most important
};

class Mixer {
 public:
  explicit Mixer(int outputRate, std::size_t maxVoices = 32) : outputRate_(outputRate), maxVoices_(maxVoices) {}

  // The voices that should sound now; the ones missing stop.
  void update(std::vector<MixVoice> voices);
  // Adds frames of interleaved stereo to out (which the caller cleared), then clamps to -1..1.
  void mix(float* out, int frames);
  std::size_t playing() const noexcept { return voices_.size(); }

 private:
  struct Playing {
    MixVoice voice;
    double frame = 0.0;  // playhead in the clip's sample frames
  };
  using Key = std::pair<std::uintptr_t, std::uint64_t>;
  void mixVoice(Playing& playing, float* out, int frames);

  int outputRate_;
  std::size_t maxVoices_;
  std::vector<Playing> voices_;
  std::vector<Key> finished_;
};

}  // namespace frontend
