/*
 * Plays the game's sound by opening an SDL device for 48 kHz stereo floats and filling its buffers
 * from a mixer. SDL runs the callback on its own audio thread while update() replaces the voices
 * from the caller's thread, so one mutex guards the mixer they share. When opening fails, the
 * device id stays 0 and both update() and the destructor return early.
 */
#include "platform/frontend/AudioOutput.h"

#include <algorithm>
#include <mutex>

#include <SDL.h>

#include "platform/frontend/Mixer.h"
#include "platform/frontend/VoiceGather.h"

namespace frontend {

namespace {
constexpr int outputRate = 48000;
}

struct AudioOutput::Device {
  SDL_AudioDeviceID id = 0;
  std::string error;
  std::mutex lock;
  Mixer mixer{outputRate};

  static void callback(void* self, Uint8* stream, int bytes) {
    auto& device = *static_cast<Device*>(self);
    auto* out = reinterpret_cast<float*>(stream);
    // One frame is a left and a right float, 8 bytes, so a buffer of 8192 bytes holds 1024 frames.
    const int frames = bytes / static_cast<int>(2 * sizeof(float));
    std::fill(out, out + 2 * frames, 0.0f);
    const std::lock_guard guard(device.lock);
    device.mixer.mix(out, frames);
  }
};

AudioOutput::AudioOutput() : device_(std::make_unique<Device>()) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    device_->error = std::string("no sound: ") + SDL_GetError();
    return;
  }
  SDL_AudioSpec wanted{};
  wanted.freq = outputRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 2;
  wanted.samples = 1024;
  wanted.callback = &Device::callback;
  wanted.userdata = device_.get();
  SDL_AudioSpec got{};
  // The last 0 allows no change of format, so SDL converts for the hardware and the callback can
  // count on the wanted layout.
  device_->id = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, 0);
  if (device_->id == 0) {
    device_->error = std::string("no sound device: ") + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  SDL_PauseAudioDevice(device_->id, 0);
}

AudioOutput::~AudioOutput() {
  if (device_->id == 0) return;
  // Closing ends the callback before device_, which it uses through userdata, is freed.
  SDL_CloseAudioDevice(device_->id);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioOutput::isOpen() const noexcept { return device_->id != 0; }

const std::string& AudioOutput::error() const noexcept { return device_->error; }

void AudioOutput::update(const engine::Engine& engine) {
  if (!isOpen()) return;
  // Gathered before taking the lock, so the audio thread waits only for the handover.
  std::vector<MixVoice> voices = gatherVoices(engine);
  const std::lock_guard guard(device_->lock);
  device_->mixer.update(std::move(voices));
}

}  // namespace frontend
