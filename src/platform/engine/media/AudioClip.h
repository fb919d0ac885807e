#pragma once
// A sound asset: a name, a length and (when the front end has loaded or generated it) its samples.
// Clips are shared by every source that plays them.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  // A clip whose samples are not loaded (yet); its length is known from the asset.
  // Throws std::invalid_argument for a negative length.
  AudioClip(std::string name, float lengthSeconds);
  // A clip from interleaved samples in -1..1; the length follows from them.
  AudioClip(std::string name, int frequency, int channels, std::vector<float> samples);

  const std::string& name() const noexcept { return name_; }
  float length() const noexcept { return length_; }
  int frequency() const noexcept { return frequency_; }
  int channels() const noexcept { return channels_; }
  bool hasSamples() const noexcept { return !samples_.empty(); }
  const std::vector<float>& samples() const noexcept { return samples_; }

  // Replaces the samples (the front end loads or generates them) and with them the length.
  // Throws std::invalid_argument unless frequency and channels are positive and the sample count
  // is a whole number of frames.
  void setSamples(int frequency, int channels, std::vector<float> samples);

 private:
  std::string name_;
  float length_ = 0.0f;
  int frequency_ = 0;
  int channels_ = 0;
  std::vector<float> samples_;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace engine
