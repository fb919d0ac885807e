#pragma once
// The sound card: an SDL audio device whose callback mixes the voices the frame loop hands over
// each frame. Without a device (no sound card, a test machine) the game runs silent.
#include <memory>
#include <string>

namespace engine {
class Engine;
}

namespace frontend {

class AudioOutput {
 public:
  // Opens the default device; check isOpen() (error() says why it is not).
  AudioOutput();
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  bool isOpen() const noexcept;
  const std::string& error() const noexcept;
  // Hands the voices of this frame to the mixer.
  void update(const engine::Engine& engine);

 private:
  struct Device;
  std::unique_ptr<Device> device_;
};

}  // namespace frontend
