/*
 * Keeps the player's options in the running engine's preference store and tells listeners when the
 * control type or quality changes. The getters read the store on each call and supply the default,
 * so no second copy can go stale; only the mixer levels are held in memory. Setters store first
 * and notify afterwards, so a listener that calls the getter sees the new value. An engine must be
 * running for any access to the store.
 */
#include "platform/kit/GameOptions.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/media/AudioMixer.h"
#include "platform/kit/KitSettings.h"
#include "platform/kit/RunningEngine.h"

namespace kit {
namespace {

// These keys name the saved values; after renaming one, the player's old choice is no longer found
// and the default applies.
constexpr const char* controlTypeKey = "kit.controlType";
constexpr const char* aiKey = "kit.ai";
constexpr const char* qualityKey = "kit.quality";
constexpr const char* soundKey = "kit.soundVolume";
constexpr const char* musicKey = "kit.musicVolume";

engine::Engine& currentEngine() { return runningEngine("the game options"); }

engine::PreferenceStore& store() { return currentEngine().preferences(); }

// Created on first use and kept for the rest of the run; updateAudioMixer() writes it and
// audioMixer() hands it out.
AudioMixerLevels& mixer() {
  static AudioMixerLevels levels;
  return levels;
}

}  // namespace

const char* toString(ControlType type) noexcept {
  switch (type) {
    case ControlType::Arrows: return "Arrows";
    case ControlType::SteerWheel: return "SteerWheel";
    case ControlType::Accelerometr: return "Accelerometr";
  }
  return "Arrows";
}

ControlType GameOptions::controlType() {
  const int stored = store().getInt(controlTypeKey, static_cast<int>(ControlType::Arrows));
  // The store may hold any number, so one outside the enum reads as Arrows. The upper bound relies
  // on Accelerometr being the last entry, and the numbers are saved, so reordering the enum would
  // change what stored choices mean.
  if (stored < 0 || stored > static_cast<int>(ControlType::Accelerometr)) return ControlType::Arrows;
  return static_cast<ControlType>(stored);
}

void GameOptions::setControlType(ControlType type) {
  // Compared before storing; afterwards the two would always be equal and no one would be
  // notified.
  const bool changed = type != controlType();
  store().setInt(controlTypeKey, static_cast<int>(type));
  if (changed) controlChanged().invoke(type);
}

engine::ui::Event<ControlType>& GameOptions::controlChanged() {
  static engine::ui::Event<ControlType> event;
  return event;
}

bool GameOptions::aiEnabled() { return store().getInt(aiKey, 1) != 0; }

void GameOptions::setAiEnabled(bool enabled) { store().setInt(aiKey, enabled ? 1 : 0); }

// Clamped on reading too, as the store may hold anything: 7 reads as 2 and -1 as 0. With nothing
// stored the highest level applies.
int GameOptions::quality() { return std::clamp(store().getInt(qualityKey, qualityLevels - 1), 0, qualityLevels - 1); }

void GameOptions::setQuality(int level) {
  level = std::clamp(level, 0, qualityLevels - 1);
  const bool changed = level != quality();
  store().setInt(qualityKey, level);
  engine::Engine& engine = currentEngine();
  // Set even when the level is unchanged, so calling this with the current level reapplies the
  // frame rate.
  engine.time().setTargetFrameRate(KitSettings::graphics().TargetFPS(engine.application().isMobilePlatform()));
  if (changed) qualityChanged().invoke(level);
}

engine::ui::Event<int>& GameOptions::qualityChanged() {
  static engine::ui::Event<int> event;
  return event;
}

bool GameOptions::shadowsEnabled() { return quality() >= 1; }

float GameOptions::soundVolume() { return store().getFloat(soundKey, 1.0f); }
float GameOptions::musicVolume() { return store().getFloat(musicKey, 1.0f); }

void GameOptions::setSoundVolume(float volume) {
  // Clamped on the way in: 1.5 is stored as 1. The mixer is updated at once, so the change is
  // heard without a restart.
  store().setFloat(soundKey, std::clamp(volume, 0.0f, 1.0f));
  updateAudioMixer();
}

void GameOptions::setMusicVolume(float volume) {
  store().setFloat(musicKey, std::clamp(volume, 0.0f, 1.0f));
  updateAudioMixer();
}

void GameOptions::updateAudioMixer() {
  const bool paused = currentEngine().time().timeScale() <= 0.0f;
  // A pause silences only the mixer level, not the stored volume: with 0.8 stored, effects go to 0
  // and return to 0.8 at the first call after time runs again. Music plays on.
  mixer().effects = paused ? 0.0f : soundVolume();
  mixer().music = musicVolume();
  engine::AudioMixer::setLevel(engine::AudioGroup::Effects, mixer().effects);
  engine::AudioMixer::setLevel(engine::AudioGroup::Music, mixer().music);
}

const AudioMixerLevels& GameOptions::audioMixer() noexcept { return mixer(); }

}  // namespace kit
