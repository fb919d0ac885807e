#pragma once
// A car on real wheels: engine and gearbox (CarConfig), steering help (CarDriftConfig), brakes
// and the braking ground, paint, and the car's place in the race. Drivers (the input driver, the
// AI driver, a networked car's remote inputs) hand it steering, pedal and hand brake; it turns
// them into wheel torques every physics step.
//
// It applies no drive torque while the race holds the cars, and stands inert in the main-menu
// showroom. It expects a physics::Rigidbody on its object and its wheels' colliders below it.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/kit/Action.h"
#include "platform/kit/CarConfig.h"
#include "platform/kit/CarDriftConfig.h"
#include "platform/kit/CarPositioning.h"
#include "platform/kit/CarWheel.h"
#include "platform/kit/ControlsTap.h"
#include "platform/kit/ISetColor.h"
#include "platform/kit/WheelConfig.h"
#include "platform/physics/WheelCollider.h"

namespace physics {
class Rigidbody;
}  // namespace physics

namespace kit {

class Powertrain;

class CarController : public engine::Behaviour, public ISetColor {
 public:
  CarController();
  CarController(const CarController& other);
  ~CarController() override;

  // Set on the template; a change takes effect at the next physics step.
  void setCarConfig(CarConfig config);
  const CarConfig& carConfig() const noexcept { return config_; }
  void setDriftConfig(const CarDriftConfig& config) { drift_ = config; }
  const CarDriftConfig& driftConfig() const noexcept { return drift_; }
  // Gives every front wheel's collider `front` and every rear one `rear`, at once.
  void setWheelConfigs(const WheelConfig& front, const WheelConfig& rear);

  std::vector<CarWheel> wheels;     // front left, front right, rear left, rear right
  std::string playerName;           // shown in positions and ratings
  std::uint32_t brakingGroundMask;  // wheels on these layers slow the car down
  // Arcade stability: the car is turned back upright at this rate (rad/s per second per radian of
  // tilt), and its roll and pitch rates lose this share per 0.02 s step.
  float uprightStrength = 8.0f;
  float tiltDamping = 0.08f;
  // A knock from another car never throws the car up faster than this (m/s).
  float maxRiseSpeed = 1.5f;
  // Driving aids: throttle eased while the driven wheels spin, brakes eased while a wheel locks.
  bool tractionControl = true;
  bool antiLockBrakes = true;

  // From the driver: steering -1..1 (right positive), pedal -1..1, hand brake.
  void updateControls(float horizontal, float vertical, bool brake);
  float horizontal() const noexcept { return horizontal_; }
  float vertical() const noexcept { return vertical_; }
  bool brake() const noexcept { return brake_; }

  // At most one tap; the tap clears itself before it goes. A copy of the car has none.
  void setControlsTap(ControlsTap* tap) noexcept { tap_ = tap; }
  ControlsTap* controlsTap() const noexcept { return tap_; }

  void shiftUp();
  void shiftDown();

  // Back onto the track's centre line near where the car is (a little further back when another
  // car stands there), upright, at rest; without a track, upright where it stands.
  void resetPosition();

  void SetColor(const CarColorPreset& color) override;
  const std::optional<CarColorPreset>& color() const noexcept { return color_; }

  float speedKmh() const;       // ground speed
  float forwardSpeed() const;   // m/s along the car's nose, negative backwards
  int currentGear() const;      // -1 reverse, 1.. forward
  float engineRpm() const;
  float maxRpm() const noexcept { return config_.MaxRPM; }
  // The largest slip of any wheel (forward or sideways, absolute) at the last step, and its wheel.
  float largestSlip() const noexcept { return largestSlip_; }
  int largestSlipWheel() const noexcept { return largestSlipWheel_; }
  std::optional<physics::WheelHit> wheelContact(int wheel) const;
  // The angle in degrees between the car's nose and its motion (0 when slow).
  float slipAngle() const;

  Action& backfireAction() noexcept { return backfire_; }
  CarPositioning& positioning() noexcept { return positioning_; }
  const CarPositioning& positioning() const noexcept { return positioning_; }
  physics::Rigidbody* rigidbody() const;

  void awake() override;
  void start() override;
  void fixedUpdate() override;
  // Wheel models that carry something (a renderer, children) follow their wheel's pose.
  void lateUpdate() override;

 private:
  void standStill();
  void steer(float dt);
  void drive(float dt);
  void slowOnBrakingGround(physics::Rigidbody& body, float dt);
  void helpSteer(physics::Rigidbody& body, float dt);
  void keepUpright(physics::Rigidbody& body, float dt);
  void measureSlip();
  void rateForMass(const physics::Rigidbody& body);
  bool carNear(glm::vec3 point) const;

  CarConfig config_;
  CarDriftConfig drift_;
  WheelConfig frontWheels_;
  WheelConfig rearWheels_;
  std::unique_ptr<Powertrain> powertrain_;
  engine::Ref<physics::Rigidbody> body_;
  std::optional<CarColorPreset> color_;
  float horizontal_ = 0.0f;
  float vertical_ = 0.0f;
  bool brake_ = false;
  ControlsTap* tap_ = nullptr;
  float steerMultiplier_ = 1.0f;
  float tractionShare_ = 1.0f;
  float ratedMass_ = 0.0f;  // the body's mass when the car woke
  float load_ = 1.0f;       // the body's mass now over ratedMass_
  std::vector<std::size_t> posedWheels_;
  std::vector<std::optional<physics::WheelHit>> hits_;  // each wheel's ground, read once a step
  float largestSlip_ = 0.0f;
  int largestSlipWheel_ = 0;
  Action backfire_;
  CarPositioning positioning_;
};

}  // namespace kit
