/*
 * Turns the car's state into sound each frame: revolutions and pedal set the engine source's pitch
 * and volume, and the largest slip starts, shapes or stops the slip loop. Collisions and backfires
 * arrive as events between frames and play one-shot sounds. The static functions hold the
 * arithmetic, and an empty result from them means silence. awake has to run first, since it finds
 * the car and makes both slip clips; in the main menu it silences the sources and disables the
 * behaviour instead.
 */
#include "race/hud/CarSoundController.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <glm/geometric.hpp>

#include "foundation/EffectSounds.h"
#include "platform/engine/Collider.h"
#include "platform/engine/media/AudioSource.h"
#include "platform/kit/CarController.h"
#include "platform/kit/KitSettings.h"
#include "platform/physics/Rigidbody.h"
#include "race/GameController.h"
#include "race/MaskExtentions.h"

namespace race {
namespace {

// Slip clips loop; a second of sound is what the front end makes for a loop it fills by name.
constexpr float slipClipSeconds = 1.0f;
// Below this change of speed a contact is a brush; from the loud one on the knock is full.
constexpr float quietImpact = 1.5f;
constexpr float loudImpact = 10.0f;

}  // namespace

// The car, the backfire subscription and the slip clips are left empty here, so a copy never
// shares the original's subscription; its own awake fills them.
CarSoundController::CarSoundController(const CarSoundController& other)
    : engine::Behaviour(other),
      EngineSource(other.EngineSource),
      SlipSource(other.SlipSource),
      EngineBackFireClip(other.EngineBackFireClip),
      PitchOffset(other.PitchOffset),
      MinSlipSound(other.MinSlipSound),
      MaxSlipForSound(other.MaxSlipForSound),
      EngineVolume(other.EngineVolume) {}

void CarSoundController::awake() {
  if (GameController::InMainMenuScene()) {
    // Sources below the car may come alive after this behaviour: they must not start then either.
    for (engine::AudioSource* source : {EngineSource.get(), SlipSource.get()}) {
      if (source == nullptr) continue;
      source->setPlayOnAwake(false);
      source->stop();
    }
    setEnabled(false);
    return;
  }
  const kit::SoundSettings& sounds = kit::KitSettings::sounds();
  groundSlipClip_ = std::make_shared<engine::AudioClip>(sounds.GroundSlipClip, slipClipSeconds);
  asphaltSlipClip_ = std::make_shared<engine::AudioClip>(sounds.AsphaltSlipClip, slipClipSeconds);
  car_ = getComponent<kit::CarController>();
  if (kit::CarController* car = car_.get()) {
    // The callback holds a Ref instead of a bare this, so a backfire reported after the behaviour
    // is gone finds null and does nothing.
    backfire_ = car->backfireAction().subscribe([self = engine::Ref<CarSoundController>(*this)] {
      if (CarSoundController* live = self.get()) live->PlayBackfire();
    });
  }
}

float CarSoundController::MaxRPM() const { return car_ ? car_->maxRpm() : 0.0f; }

float CarSoundController::EngineRPM() const { return car_ ? car_->engineRpm() : 0.0f; }

void CarSoundController::update() {
  const kit::CarController* car = car_.get();
  if (car == nullptr) return;
  // The MaxRPM check keeps the divisions below from dividing by zero. At 3000 of 6000 rpm, offset
  // 0.5 and no pedal, pitch is 1.0 and volume 0.6 * 0.525 = 0.315.
  if (engine::AudioSource* source = EngineSource.get(); source != nullptr && MaxRPM() > 0.0f) {
    source->setPitch(EngineRPM() / MaxRPM() + PitchOffset);
    source->setVolume(EngineVolume * engineLoad(EngineRPM() / MaxRPM(), car->vertical()));
  }
  engine::AudioSource* slip = SlipSource.get();
  if (slip == nullptr) return;
  if (const std::optional<SlipLevel> level = slipLevel(car->largestSlip(), MinSlipSound, MaxSlipForSound)) {
    playSlip(*level);
  } else {
    slip->stop();
  }
}

std::optional<CarSoundController::SlipLevel> CarSoundController::slipLevel(float slip, float minSlip, float maxSlip) {
  // Written as a negation so that a NaN slip is silent too.
  if (!(slip > minSlip)) return std::nullopt;
  // A maximum of zero or less counts as full share. With a maximum of 1, slip 0.6 gives volume 0.3
  // and pitch 0.75 (the floor); full volume needs slip 2, twice the maximum.
  const float share = maxSlip > 0.0f ? slip / maxSlip : 1.0f;
  return SlipLevel{std::clamp(share * 0.5f, 0.0f, 1.0f), std::clamp(share, 0.75f, 1.0f)};
}

float CarSoundController::engineLoad(float rpmShare, float pedal) {
  // The three weights add up to 1, reached at full revolutions with the pedal fully down in either
  // direction; at rest 0.35 remains.
  return std::clamp(0.35f + 0.35f * std::clamp(rpmShare, 0.0f, 1.0f) + 0.3f * std::fabs(std::clamp(pedal, -1.0f, 1.0f)),
                    0.0f, 1.0f);
}

std::optional<float> CarSoundController::impactVolume(float speedChange) {
  if (!(speedChange > quietImpact)) return std::nullopt;
  // A change of 5.75 gives 4.25 / 8.5 = 0.5; the floor of 0.1 keeps a knock just above the
  // threshold audible.
  return std::clamp((speedChange - quietImpact) / (loudImpact - quietImpact), 0.1f, 1.0f);
}

void CarSoundController::onCollisionEnter(const engine::Collision& collision) {
  const physics::Rigidbody* body = getComponent<physics::Rigidbody>();
  if (body == nullptr || !(body->mass() > 0.0f)) return;
  // Impulse over mass is the change of speed: 6000 N s on 1200 kg is 5 m/s.
  const std::optional<float> volume = impactVolume(glm::length(collision.impulse) / body->mass());
  if (!volume) return;
  const glm::vec3 at = collision.contacts.empty() ? transform().position() : collision.contacts.front().point;
  foundation::playEffect(engine(), foundation::Effect::Impact, at, *volume);
}

void CarSoundController::playSlip(const SlipLevel& level) {
  // Dereferenced unchecked, as is car_ below: update calls this after testing both.
  engine::AudioSource& source = *SlipSource;
  source.setClip(slipClipUnder(car_->largestSlipWheel()));
  // Runs every frame while the slip lasts, so the loop is started just when it is not already
  // sounding.
  if (!source.isPlaying()) source.play();
  source.setVolume(level.volume);
  source.setPitch(level.pitch);
}

// A slipping wheel off the ground (a jump, a kerb) keeps the asphalt sound.
const engine::AudioClipPtr& CarSoundController::slipClipUnder(int wheel) const {
  const std::optional<physics::WheelHit> contact = car_->wheelContact(wheel);
  const bool onBrakingGround = contact && contact->collider != nullptr &&
                               MaskExtentions::LayerInMask(kit::KitSettings::layers().BrakingGroundMask,
                                                           contact->collider->sceneObject().layer());
  return onBrakingGround ? groundSlipClip_ : asphaltSlipClip_;
}

void CarSoundController::PlayBackfire() {
  if (engine::AudioSource* source = EngineSource.get(); source != nullptr && EngineBackFireClip) {
    source->playOneShot(EngineBackFireClip);
  }
}

}  // namespace race
