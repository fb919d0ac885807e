#pragma once
// Engine and gearbox of a car, without physics: from the pedal and the driven wheels' motion it
// works out the engine's revolutions, the gear, the drive torque at the wheels, the pedal's brake
// demand and the rev limiter's cut-offs (which may backfire).
#include "platform/kit/CarConfig.h"

namespace engine {
class Random;
}

namespace kit {

class Powertrain {
 public:
  static constexpr int kReverseGear = -1;
  // Below this speed (m/s) a backward pedal selects reverse instead of braking, and a forward
  // pedal in reverse selects first gear.
  static constexpr float kStandstillSpeed = 1.0f;
  // Seconds after a change of gear before the automatic gearbox changes again.
  static constexpr float kShiftPause = 0.5f;

  struct Step {
    float pedal = 0.0f;           // -1 (brake/reverse) .. 1 (throttle)
    float forwardSpeed = 0.0f;    // m/s along the car's forward axis
    float drivenWheelRpm = 0.0f;  // mean revolutions per minute of the driven wheels, signed
    float drivenWheelSlip = 0.0f; // largest forward slip of the driven wheels, absolute
    bool driveAllowed = true;     // false: the clutch stays open (the engine revs, no torque)
    float dt = 0.02f;
  };
  struct Output {
    float wheelTorque = 0.0f;  // drive torque summed over the driven wheels, signed
    float brake = 0.0f;        // 0..1 share of the brake torque the pedal asks for
    bool backfire = false;     // a cut-off backfired in this step
  };

  explicit Powertrain(CarConfig config);
  const CarConfig& config() const noexcept { return config_; }

  Output step(const Step& input, engine::Random& random);
  // Manual gearbox; ignored with the automatic one.
  void shiftUp();
  void shiftDown();
  void reset();

  int gear() const noexcept { return gear_; }  // -1 reverse, 1.. forward
  float engineRpm() const noexcept { return rpm_; }
  bool cuttingOff() const noexcept { return cutOffLeft_ > 0.0f; }
  int forwardGears() const noexcept { return static_cast<int>(config_.GearsRatio.size()); }
  float totalRatio(int gear) const noexcept;

 private:
  float wheelDrivenRpm(float wheelRpm) const noexcept;
  void selectDirection(const Step& input);
  void automaticShift(const Step& input);

  CarConfig config_;
  int gear_ = 1;
  float rpm_;
  float cutOffLeft_ = 0.0f;
  float shiftPause_ = 0.0f;
};

}  // namespace kit
