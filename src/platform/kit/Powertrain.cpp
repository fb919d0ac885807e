/*
 * Advances a simple engine and gearbox model by one time step per call to step. Each step picks
 * the direction, splits the pedal into throttle or brake, moves the revolutions towards their
 * target, applies the limiter and works out the torque. The automatic shift comes last, so a new
 * gear takes effect in the following step. Gear, revolutions and both timers carry over between
 * steps.
 */
#include "platform/kit/Powertrain.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Random.h"

namespace kit {

// rpm_ reads config_, not the moved-from parameter, which relies on config_ being declared before
// rpm_.
Powertrain::Powertrain(CarConfig config) : config_(std::move(config)), rpm_(config_.MinRPM) {}

void Powertrain::reset() {
  gear_ = 1;
  rpm_ = config_.MinRPM;
  cutOffLeft_ = 0.0f;
  shiftPause_ = 0.0f;
}

float Powertrain::totalRatio(int gear) const noexcept {
  if (gear == kReverseGear) return config_.ReversGearRatio * config_.MainRatio;
  // A gear outside the list gives ratio 0, hence no torque. The minus sign for reverse is applied
  // in step, not here.
  if (gear < 1 || gear > forwardGears()) return 0.0f;
  return config_.GearsRatio[static_cast<std::size_t>(gear - 1)] * config_.MainRatio;
}

float Powertrain::wheelDrivenRpm(float wheelRpm) const noexcept {
  return std::fabs(wheelRpm * totalRatio(gear_));
}

void Powertrain::shiftUp() {
  if (!config_.AutomaticGearBox && gear_ >= 1 && gear_ < forwardGears()) ++gear_;
}

void Powertrain::shiftDown() {
  if (!config_.AutomaticGearBox && gear_ > 1) --gear_;
}

// This also serves the manual gearbox, whose shift calls neither enter nor leave reverse. At 5 m/s
// forward a backward pedal keeps the gear and brakes; at 0.5 m/s it selects reverse.
void Powertrain::selectDirection(const Step& input) {
  if (input.pedal < 0.0f && gear_ != kReverseGear && input.forwardSpeed < kStandstillSpeed) {
    gear_ = kReverseGear;
  } else if (input.pedal > 0.0f && gear_ == kReverseGear && input.forwardSpeed > -kStandstillSpeed) {
    gear_ = 1;
  }
}

void Powertrain::automaticShift(const Step& input) {
  // The pause runs down before the early returns, so it also passes while wheel slip blocks
  // shifting.
  if (shiftPause_ > 0.0f) shiftPause_ -= input.dt;
  if (!config_.AutomaticGearBox || gear_ < 1 || shiftPause_ > 0.0f) return;
  if (input.drivenWheelSlip > config_.MaxForwardSlipToBlockChangeGear) return;
  // The downshift test predicts the revolutions in the lower gear: wheels at 500 rpm with a ratio
  // of 14 would give 7000, so with RpmToNextGear at 6000 the gear stays.
  const float wheelRpm = std::fabs(input.drivenWheelRpm);
  if (rpm_ > config_.RpmToNextGear && gear_ < forwardGears()) {
    ++gear_;
    shiftPause_ = kShiftPause;
  } else if (rpm_ < config_.RpmToPrevGear && gear_ > 1 &&
             wheelRpm * std::fabs(totalRatio(gear_ - 1)) < config_.RpmToNextGear) {
    // Only when the lower gear would not at once ask to shift up again.
    --gear_;
    shiftPause_ = kShiftPause;
  }
}

Powertrain::Output Powertrain::step(const Step& input, engine::Random& random) {
  Output out;
  selectDirection(input);
  const bool reversing = gear_ == kReverseGear;
  // A pedal against the direction of travel brakes.
  const bool braking = (input.pedal < 0.0f && !reversing) || (input.pedal > 0.0f && reversing);
  const float throttle = braking ? 0.0f : std::fabs(input.pedal);
  if (braking) out.brake = std::fabs(input.pedal);

  // With the clutch open the engine revs freely with the pedal; during a cut-off it gets no fuel.
  const float fuel = cutOffLeft_ > 0.0f ? 0.0f : throttle;
  float target;
  if (input.driveAllowed) {
    target = std::max(wheelDrivenRpm(input.drivenWheelRpm), config_.MinRPM);
  } else {
    target = config_.MinRPM + fuel * (config_.MaxRPM - config_.MinRPM);
  }
  // The clamp keeps a long step from overshooting the target. A speed of 15 and dt of 0.02 close
  // 0.3 of the gap, so 1000 heading for 3000 becomes 1600.
  const float follow = std::clamp(config_.RpmEngineToRpmWheelsLerpSpeed * input.dt, 0.0f, 1.0f);
  rpm_ = std::clamp(rpm_ + (target - rpm_) * follow, config_.MinRPM, config_.MaxRPM);

  if (cutOffLeft_ > 0.0f) {
    cutOffLeft_ -= input.dt;
  } else if (rpm_ >= config_.CutOffRPM) {
    // Set before the torque test below, so a positive CutOffTime removes drive in the very step
    // that trips the limiter.
    cutOffLeft_ = config_.CutOffTime;
    rpm_ = std::max(config_.MinRPM, rpm_ - config_.CutOffOffsetRPM);
    out.backfire = random.value() < config_.ProbabilityBackfire;
  }

  // Wheels that turn the engine past the limiter get no more drive.
  const bool overLimit = wheelDrivenRpm(input.drivenWheelRpm) >= config_.CutOffRPM;
  if (input.driveAllowed && cutOffLeft_ <= 0.0f && !overLimit && throttle > 0.0f) {
    const float engineTorque = config_.MaxMotorTorque * config_.MotorTorqueFromRpmCurve.evaluate(rpm_) * throttle;
    out.wheelTorque = engineTorque * totalRatio(gear_) * (reversing ? -1.0f : 1.0f);
  }
  automaticShift(input);
  return out;
}

}  // namespace kit
