#include "platform/frontend/ProceduralMusic.h"

#include <array>
#include <cmath>
#include <numbers>

#include "platform/frontend/ProceduralSounds.h"

namespace frontend {
namespace {

constexpr float rate = static_cast<float>(proceduralSampleRate);
constexpr float twoPi = 2.0f * std::numbers::pi_v<float>;
constexpr int beatsPerBar = 4;
constexpr int bars = 4;
constexpr float beatSeconds = musicLoopSeconds / static_cast<float>(beatsPerBar * bars);

// A tune: the root of each bar's chord (semitones from A2), whether the chord is minor, the lead's
// eight eighth notes per bar (semitones above the chord's root, -1 a rest), and how bright it is.
struct Tune {
  std::array<int, bars> roots;
  std::array<bool, bars> minor;
  std::array<int, 8> lead;
  float leadBrightness;  // 0 a pure tone .. 1 a buzzy one
};

float frequencyOf(int semitonesFromA2) { return 110.0f * std::exp2(static_cast<float>(semitonesFromA2) / 12.0f); }

// A voice with a soft attack that decays to silence by the note's end.
float note(float frequency, float t, float length, float brightness) {
  if (t < 0.0f || t >= length) return 0.0f;
  const float envelope = std::min(t / 0.01f, 1.0f) * (1.0f - t / length) * (1.0f - t / length);
  const float phase = twoPi * frequency * t;
  const float tone = std::sin(phase) + brightness * (std::sin(2.0f * phase) / 2.0f + std::sin(3.0f * phase) / 3.0f);
  return envelope * tone;
}

std::vector<float> play(const Tune& tune) {
  std::vector<float> out(static_cast<std::size_t>(musicLoopSeconds * rate), 0.0f);
  const float barSeconds = beatSeconds * beatsPerBar;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / rate;
    const int bar = static_cast<int>(t / barSeconds) % bars;
    const float inBar = t - static_cast<float>(bar) * barSeconds;
    const int root = tune.roots[static_cast<std::size_t>(bar)];
    const int third = tune.minor[static_cast<std::size_t>(bar)] ? 3 : 4;
    // Bass on every beat, the chord on the bar, the lead in eighths.
    const float inBeat = std::fmod(inBar, beatSeconds);
    float s = 0.35f * note(frequencyOf(root - 12), inBeat, beatSeconds, 0.3f);
    for (int interval : {0, third, 7}) s += 0.12f * note(frequencyOf(root + interval + 12), inBar, barSeconds, 0.0f);
    const float eighth = beatSeconds / 2.0f;
    const int step = static_cast<int>(inBar / eighth) % 8;
    if (const int lead = tune.lead[static_cast<std::size_t>(step)]; lead >= 0) {
      s += 0.18f * note(frequencyOf(root + lead + 24), std::fmod(inBar, eighth), eighth, tune.leadBrightness);
    }
    out[i] = 0.6f * s;
  }
  return out;
}

}  // namespace

std::vector<float> musicLoop(std::string_view name) {
  // Menus calm and major, the race driving and buzzy, the results a bright fanfare.
  static const Tune menu{{0, 5, 7, 5}, {false, false, false, false}, {0, -1, 4, 7, -1, 4, 2, -1}, 0.1f};
  static const Tune race{{0, 0, 8, 10}, {true, true, false, false}, {0, 0, 7, 0, 10, 0, 7, 3}, 0.8f};
  static const Tune results{{0, 7, 5, 7}, {false, false, false, false}, {0, 4, 7, 12, -1, 12, 7, 4}, 0.4f};
  if (name == "menu music") return play(menu);
  if (name == "race music") return play(race);
  if (name == "results music") return play(results);
  return {};
}

}  // namespace frontend
