#pragma once
// The car's sounds: engine pitch from its revolutions and loudness from its load (revolutions and
// pedal), a tyre-slip loop whose clip follows the ground under the slipping wheel (gravel on the
// braking ground, asphalt elsewhere) and whose loudness follows the slip, a backfire when the car
// controller reports one, and a knock at the contact point of a collision, as loud as it was hard.
// Silent in the main-menu showroom.
#include <optional>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/media/AudioClip.h"
#include "platform/kit/Action.h"

namespace engine {
class AudioSource;
}

namespace kit {
class CarController;
}

namespace race {

class CarSoundController final : public engine::Behaviour {
 public:
  CarSoundController() = default;
  // A copy (a cloned car) takes the scene fields; it finds its own car when it comes alive.
  CarSoundController(const CarSoundController& other);

  engine::Ref<engine::AudioSource> EngineSource;
  engine::Ref<engine::AudioSource> SlipSource;
  engine::AudioClipPtr EngineBackFireClip;
  float PitchOffset = 0.5f;
  float MinSlipSound = 0.15f;
  float MaxSlipForSound = 1.0f;
  float EngineVolume = 0.6f;  // the engine loop's loudness flat out

  // The share of EngineVolume the engine sounds at: a quieter idle, louder with the revolutions
  // (their share of the maximum) and with the pedal down either way.
  static float engineLoad(float rpmShare, float pedal);
  // The knock's loudness for a change of speed (m/s) in a collision; nothing for a brush.
  static std::optional<float> impactVolume(float speedChange);

  // The slip loop's loudness and pitch at a slip, or nothing at or below the quiet slip.
  struct SlipLevel {
    float volume;
    float pitch;
  };
  static std::optional<SlipLevel> slipLevel(float slip, float minSlip, float maxSlip);

  float MaxRPM() const;
  float EngineRPM() const;
  void PlayBackfire();

  void awake() override;
  void update() override;
  void onCollisionEnter(const engine::Collision& collision) override;

 private:
  void playSlip(const SlipLevel& level);
  const engine::AudioClipPtr& slipClipUnder(int wheel) const;

  engine::Ref<kit::CarController> car_;
  kit::Subscription backfire_;
  // Made from the kit's sound settings; the front end fills their samples by name.
  engine::AudioClipPtr groundSlipClip_;
  engine::AudioClipPtr asphaltSlipClip_;
};

}  // namespace race
