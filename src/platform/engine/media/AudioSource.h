#pragma once
// A sound emitter on a scene object, as data: which clip, how loud, whether it plays. Playback runs
// in real time (the time scale does not hold it) and is computed from the frame loop's clock, so
// isPlaying() turns false by itself once a clip that does not loop has played out. The front end's
// mixer reads voices() each frame.
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/media/AudioClip.h"
#include "platform/engine/media/AudioMixer.h"

namespace engine {

class AudioSource final : public Component {
 public:
  // One sound being played: the source's own clip, or a one-shot laid over it.
  struct Voice {
    AudioClipPtr clip;
    float volumeScale = 1.0f;
    bool oneShot = false;
    std::uint64_t serial = 0;  // new for every play, so a mixer can tell a restart
    double basePosition = 0.0;  // seconds into the clip at baseTime
    double baseTime = 0.0;      // unscaled engine time
  };

  AudioSource() = default;
  // A copy keeps the settings, not what is playing.
  AudioSource(const AudioSource& other);

  const AudioClipPtr& clip() const noexcept { return clip_; }
  // Changing the clip stops the source.
  void setClip(AudioClipPtr clip);
  float volume() const noexcept { return volume_; }
  void setVolume(float volume) noexcept;  // clamped to 0..1
  float pitch() const noexcept { return pitch_; }
  void setPitch(float pitch);  // clamped to -3..3; playback speed is its magnitude
  int priority() const noexcept { return priority_; }
  void setPriority(int priority) noexcept;  // clamped to 0..256, 0 the most important
  bool loop() const noexcept { return loop_; }
  void setLoop(bool loop) noexcept { loop_ = loop; }
  bool mute() const noexcept { return mute_; }
  void setMute(bool mute) noexcept { mute_ = mute; }
  // Plays the clip when the source becomes active and enabled. Off unless set.
  bool playOnAwake() const noexcept { return playOnAwake_; }
  void setPlayOnAwake(bool play) noexcept { playOnAwake_ = play; }
  // 0: heard the same everywhere; 1: placed in the world at the object's position.
  float spatialBlend() const noexcept { return spatialBlend_; }
  void setSpatialBlend(float blend) noexcept;  // clamped to 0..1
  // The mixer group whose level scales it: effects unless set.
  AudioGroup group() const noexcept { return group_; }
  void setGroup(AudioGroup group) noexcept { group_ = group; }

  // Plays the clip from its start (restarting it when playing). A source that is not active and
  // enabled logs a warning and stays silent; without a clip nothing happens.
  void play();
  // Plays a clip once over whatever plays, without changing clip(); the same rules as play().
  void playOneShot(AudioClipPtr clip, float volumeScale = 1.0f);
  // Stops the clip and every one-shot.
  void stop() noexcept;
  // True while the clip or a one-shot is still sounding.
  bool isPlaying() const;
  // Seconds into the source's own clip (0 when it does not play).
  float time() const;

  // The sounds playing now; finished ones are dropped.
  const std::vector<Voice>& voices() const;

  // Plays a clip once at a world position: a temporary object "One-shot sound" carries a source
  // that is removed when the clip has played.
  static void playClipAtPoint(Engine& engine, AudioClipPtr clip, glm::vec3 position, float volume = 1.0f);

  void onEnable() override;
  void onDisable() override;

 private:
  double now() const;
  double position(const Voice& voice, double at) const;
  bool sounding(const Voice& voice, double at) const;
  void prune() const;
  void startVoice(AudioClipPtr clip, float volumeScale, bool oneShot);

  AudioClipPtr clip_;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  int priority_ = 128;
  bool loop_ = false;
  bool mute_ = false;
  bool playOnAwake_ = false;
  float spatialBlend_ = 0.0f;
  AudioGroup group_ = AudioGroup::Effects;
  std::uint64_t nextSerial_ = 1;
  mutable std::vector<Voice> voices_;
};

}  // namespace engine
