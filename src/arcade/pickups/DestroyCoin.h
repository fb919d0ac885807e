#pragma once
// A coin on the track: a car driving through it plays the pick-up sound, raises the flag that
// the race HUD's coin label counts, and the coin jumps up and is removed. A coin counts once; the
// label counts at most one coin per frame.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace engine {
class AudioSource;
}

namespace arcade {

class DestroyCoin final : public engine::Behaviour {
 public:
  static constexpr float riseOnTake = 0.5f;
  static constexpr float secondsToRemove = 0.2f;

  // A coin was taken and the race HUD has not counted it yet.
  static inline bool IsScore = false;

  // True until this coin has been taken.
  bool IsScoreCheck = false;
  // The pick-up sound, on the coin's parent so it outlives the coin.
  engine::Ref<engine::AudioSource> source;

  void awake() override;
  void onTriggerEnter(engine::Collider& other) override;

 private:
  void take();
};

}  // namespace arcade
