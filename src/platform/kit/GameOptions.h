#pragma once
// The player's game options: the on-screen control type, AI rivals on or off, the quality level,
// sound volumes and the audio mixer levels that follow them. Stored in the preference store.
#include "platform/engine/ui/Event.h"

namespace kit {

enum class ControlType { Arrows, SteerWheel, Accelerometr };
const char* toString(ControlType type) noexcept;

// What the audio output applies: the effects group falls silent while the game is paused.
struct AudioMixerLevels {
  float effects = 1.0f;
  float music = 1.0f;
};

class GameOptions {
 public:
  static ControlType controlType();
  // Notifies controlChanged when the type really changes.
  static void setControlType(ControlType type);
  static engine::ui::Event<ControlType>& controlChanged();

  // With AI off a race from the menus has no rivals.
  static bool aiEnabled();
  static void setAiEnabled(bool enabled);

  static constexpr int qualityLevels = 3;  // 0 low .. 2 high
  static int quality();
  // Clamps the level, stores it, sets the engine's target frame rate to the graphics settings'
  // TargetFPS and notifies qualityChanged when the level really changes.
  static void setQuality(int level);
  static engine::ui::Event<int>& qualityChanged();
  // Shadows are drawn from the middle level up.
  static bool shadowsEnabled();

  static float soundVolume();  // 0 .. 1
  static float musicVolume();
  static void setSoundVolume(float volume);
  static void setMusicVolume(float volume);

  // Recomputes the mixer levels from the volumes and the engine's time scale; called after every
  // change of the time scale.
  static void updateAudioMixer();
  static const AudioMixerLevels& audioMixer() noexcept;
};

}  // namespace kit
