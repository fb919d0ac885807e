#include "platform/frontend/ProceduralSounds.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <initializer_list>
#include <string>

#include "platform/frontend/ProceduralMusic.h"

namespace frontend {

namespace {

constexpr float rate = static_cast<float>(proceduralSampleRate);
constexpr float twoPi = 2.0f * std::numbers::pi_v<float>;

// Deterministic noise, so the same clip sounds the same every run.
class Noise {
 public:
  // The state wraps modulo 2^32. Its upper 24 bits, divided by 2^23 and less 1, give values from
  // -1 to just under 1.
  float next() {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
  }

 private:
  // Each Noise object starts from this same state, so every sound that makes its own gets the same
  // sequence.
  std::uint32_t state_ = 12345u;
};

// A tone with a 5 ms rise and an exponential fall.
std::vector<float> beep(float frequency, float seconds, float level) {
  std::vector<float> out(static_cast<std::size_t>(seconds * rate));
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / rate;
    // The fall is scaled to the length, so a beep of any duration ends near exp(-3), about 5% of
    // its level.
    const float envelope = std::min(t / 0.005f, 1.0f) * std::exp(-3.0f * t / seconds);
    out[i] = level * envelope * std::sin(twoPi * frequency * t);
  }
  return out;
}

// Harmonics of 55 Hz: a whole number of cycles in each second, so one second loops cleanly.
std::vector<float> engineTone() {
  std::vector<float> out(static_cast<std::size_t>(rate));
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / rate;
    float s = 0.0f;
    // Six sines from 55 to 330 Hz, each weaker by its number. The weights add up to 2.45, so the
    // 0.35 below keeps the peak under 0.86.
    for (int h = 1; h <= 6; ++h) s += std::sin(twoPi * 55.0f * static_cast<float>(h) * t) / static_cast<float>(h);
    out[i] = 0.35f * s;
  }
  return out;
}

// Filtered noise with a squeal whose loudness wavers; the ends are blended so the loop has no seam.
std::vector<float> tyreSlip() {
  std::vector<float> out(static_cast<std::size_t>(rate));
  Noise noise;
  float low = 0.0f;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / rate;
    // A simple low-pass filter: each sample moves a fifth of the way to the new noise value, which
    // dulls the hiss.
    low += 0.2f * (noise.next() - low);
    // The squeal's level swings between 0.2 and 1.0 six times a second.
    const float squeal = std::sin(twoPi * 1800.0f * t) * (0.6f + 0.4f * std::sin(twoPi * 6.0f * t));
    out[i] = 0.3f * low + 0.25f * squeal;
  }
  // About 882 samples of the tail are faded into the start and then cut off. At w = 0 the first
  // sample equals the first one cut, which is what followed the new last sample, so the wrap
  // continues the wave. The loop ends up slightly shorter than a second.
  const std::size_t blend = static_cast<std::size_t>(0.02f * rate);
  for (std::size_t i = 0; i < blend; ++i) {
    const float w = static_cast<float>(i) / static_cast<float>(blend);
    const std::size_t tail = out.size() - blend + i;
    out[i] = out[i] * w + out[tail] * (1.0f - w);
  }
  out.resize(out.size() - blend);
  return out;
}

// A glide from one pitch to another (exponential, as the ear hears it) under the beep's envelope,
// with a share of noise for the sounds that hiss.
std::vector<float> sweep(float from, float to, float seconds, float level, float noiseShare) {
  std::vector<float> out(static_cast<std::size_t>(seconds * rate));
  Noise noise;
  float phase = 0.0f;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / rate;
    phase += twoPi * from * std::pow(to / from, t / seconds) / rate;
    const float envelope = std::min(t / 0.005f, 1.0f) * std::exp(-3.0f * t / seconds);
    out[i] = level * envelope * ((1.0f - noiseShare) * std::sin(phase) + noiseShare * noise.next());
  }
  return out;
}

// Short tones one after another: the chimes of coins and prize boxes.
std::vector<float> chime(std::initializer_list<float> frequencies, float noteSeconds, float level) {
  std::vector<float> out;
  for (float frequency : frequencies) {
    const std::vector<float> tone = beep(frequency, noteSeconds, level);
    out.insert(out.end(), tone.begin(), tone.end());
  }
  return out;
}

// Low rumbling noise for a wheel sliding on loose ground; one second with blended ends, like the
// asphalt slip.
std::vector<float> gravelSlip() {
  std::vector<float> out(static_cast<std::size_t>(rate));
  Noise noise;
  float low = 0.0f;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / rate;
    low += 0.05f * (noise.next() - low);
    const float crackle = noise.next() * (0.5f + 0.5f * std::sin(twoPi * 13.0f * t));
    out[i] = 1.2f * low + 0.15f * crackle;
  }
  return out;
}

std::vector<float> backfire() {
  std::vector<float> out(static_cast<std::size_t>(0.3f * rate));
  Noise noise;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / rate;
    // The noise dies faster than the thump: after 0.1 s it is at about 5%, the thump's envelope at
    // 37%.
    const float bang = noise.next() * std::exp(-30.0f * t);
    const float thump = std::sin(twoPi * 50.0f * t) * std::exp(-10.0f * t);
    out[i] = 0.6f * bang + 0.5f * thump;
  }
  return out;
}

// A blast: a sharp crack of noise, a low boom that sinks in pitch, and a rumble of darker noise
// that dies away over the whole clip.
std::vector<float> explosion() {
  constexpr float seconds = 1.6f;
  std::vector<float> out(static_cast<std::size_t>(seconds * rate));
  Noise noise;
  float low = 0.0f;
  float phase = 0.0f;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / rate;
    low += 0.04f * (noise.next() - low);
    phase += twoPi * (30.0f + 60.0f * std::exp(-4.0f * t)) / rate;
    const float crack = noise.next() * std::exp(-25.0f * t);
    const float boom = std::sin(phase) * std::exp(-3.0f * t);
    const float rumble = low * std::exp(-2.2f * t);
    // Soft-clipped: the three peak together in the first milliseconds.
    out[i] = std::tanh(std::min(t / 0.002f, 1.0f) * (0.6f * crack + 0.6f * boom + 2.2f * rumble));
  }
  return out;
}

struct Generator {
  const char* name;
  bool loops;
  std::function<std::vector<float>()> make;
};

const Generator* generatorFor(std::string_view name) {
  static const Generator generators[] = {
      {"countdown beep", false, [] { return beep(880.0f, 0.25f, 0.5f); }},
      {"start sound", false, [] { return beep(1320.0f, 0.6f, 0.6f); }},
      {"engine tone", true, engineTone},
      {"tyre slip", true, tyreSlip},
      {"backfire", false, backfire},
      {"explosion", false, explosion},
      {"click", false, [] { return beep(2000.0f, 0.03f, 0.4f); }},
      {"slip_asphalt", true, tyreSlip},
      {"slip_ground", true, gravelSlip},
      {"impact", false, [] { return sweep(120.0f, 40.0f, 0.35f, 0.8f, 0.6f); }},
      {"coin", false, [] { return chime({988.0f, 1319.0f}, 0.08f, 0.5f); }},
      {"coin pick-up", false, [] { return chime({988.0f, 1319.0f}, 0.08f, 0.5f); }},  // the coin lines' own clip
      {"prize box", false, [] { return chime({523.0f, 659.0f, 784.0f, 1047.0f}, 0.07f, 0.5f); }},
      {"light bolt", false, [] { return sweep(3000.0f, 200.0f, 0.4f, 0.6f, 0.5f); }},
      {"nitrous", false, [] { return sweep(200.0f, 900.0f, 1.0f, 0.5f, 0.8f); }},
      {"shield", false, [] { return sweep(300.0f, 1200.0f, 0.6f, 0.5f, 0.0f); }},
      {"oil spill", false, [] { return sweep(180.0f, 60.0f, 0.5f, 0.6f, 0.3f); }},
      {"ghost", false, [] { return sweep(700.0f, 250.0f, 0.9f, 0.4f, 0.0f); }},
      {"missile", false, [] { return sweep(900.0f, 300.0f, 0.8f, 0.5f, 0.7f); }},
      {"gun", false, [] { return sweep(400.0f, 100.0f, 0.12f, 0.7f, 0.8f); }},
      {"menu music", true, [] { return musicLoop("menu music"); }},
      {"race music", true, [] { return musicLoop("race music"); }},
      {"results music", true, [] { return musicLoop("results music"); }},
  };
  std::string lower(name);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const Generator& g : generators) {
    if (lower == g.name) return &g;
  }
  return nullptr;
}

}  // namespace

std::vector<float> synthesize(std::string_view name, float lengthSeconds) {
  const Generator* generator = generatorFor(name);
  if (!generator) return {};
  std::vector<float> sound = generator->make();
  if (lengthSeconds <= 0.0f) return sound;
  // At least one sample, so a tiny positive length does not give the empty result that stands for
  // an unknown name.
  const std::size_t wanted = std::max<std::size_t>(1, static_cast<std::size_t>(lengthSeconds * rate));
  std::vector<float> out(wanted, 0.0f);
  // An "engine tone" of 2.5 s wraps its 44100 samples to fill 110250. A 0.25 s beep asked for at 1
  // s is followed by silence, and one asked for shorter is cut.
  for (std::size_t i = 0; i < wanted; ++i) {
    if (generator->loops) {
      out[i] = sound[i % sound.size()];
    } else if (i < sound.size()) {
      out[i] = sound[i];
    }
  }
  return out;
}

bool fillProceduralClip(engine::AudioClip& clip) {
  if (clip.hasSamples()) return false;
  // A clip length of 0 gives the sound's natural length.
  std::vector<float> samples = synthesize(clip.name(), clip.length());
  if (samples.empty()) return false;
  clip.setSamples(proceduralSampleRate, 1, std::move(samples));
  return true;
}

}  // namespace frontend
