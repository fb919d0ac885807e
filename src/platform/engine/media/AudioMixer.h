#pragma once
// The two groups every sound plays through, each with its own level: the game's options set them
// (the player's volumes, the effects silenced while paused) and the front end applies them to
// every voice as it mixes, so a change is heard at once. Process-wide, like the sound card.
namespace engine {

enum class AudioGroup { Effects, Music };

class AudioMixer {
 public:
  static float level(AudioGroup group) noexcept;
  static void setLevel(AudioGroup group, float level) noexcept;  // clamped to 0..1
};

}  // namespace engine
