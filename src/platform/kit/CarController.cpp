/*
 * Runs a car's physics step: it takes the driver's stored steering, pedal and hand brake and turns
 * them into wheel angles, torques, brakes and direct corrections to the body's velocity.
 * fixedUpdate sets the order: wheel loads first, then the tap, then one reading of each wheel's
 * ground into hits_, which the drive, braking-ground, steering-help and slip stages share. The
 * powertrain turns pedal and wheel speed into torque. Awake must have found the rigid body, or the
 * step does nothing. Outside the step, resetPosition puts the car back on the track and lateUpdate
 * moves the visible wheels.
 */
#include "platform/kit/CarController.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/Collider.h"
#include "platform/engine/Engine.h"
#include "platform/kit/KitLayers.h"
#include "platform/kit/Powertrain.h"
#include "platform/kit/RaceCars.h"
#include "platform/kit/RaceState.h"
#include "platform/kit/SceneRoles.h"
#include "platform/kit/SteerHelp.h"
#include "platform/kit/Track.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"

namespace kit {
namespace {

constexpr float kMetresPerSecondToKmh = 3.6f;
constexpr float kResetLift = 0.6f;  // metres above the road, so the wheels settle onto it
constexpr float kResetClearance = 5.0f;  // metres kept from other cars when put back
// Longer than the clearance, so on a straight one step gets clear of a car standing right on the
// spot. Ten tries reach back 60 m at most.
constexpr float kResetStepBack = 6.0f;
constexpr int kResetTries = 10;
// Driving aids. Forward slip beyond these counts as spinning or locking (the tyres' grip peaks
// below them); traction control cuts and restores throttle at these shares per second.
constexpr float kTractionSlip = 0.4f;
constexpr float kLockSlip = 0.4f;
// The floor leaves a fifth of the throttle, so a car whose wheels spin on a loose surface still
// pulls.
constexpr float kMinTractionShare = 0.2f;
constexpr float kTractionCut = 4.0f;
// Restoring is slower than cutting: full throttle falls to the floor in 0.2 s and comes back in
// 0.4 s, which damps hunting around the slip limit.
constexpr float kTractionRecovery = 2.0f;
constexpr float kAntiLockShare = 0.3f;

// The factor scales the stiffness of the configured curve, and the curve is built anew from the
// record each time, so repeated calls never compound it.
physics::FrictionCurve frictionOf(const WheelFrictionConfig& c, float stiffnessFactor) {
  physics::FrictionCurve curve;
  curve.extremumSlip = c.ExtremumSlip;
  curve.extremumValue = c.ExtremumValue;
  curve.asymptoteSlip = c.AsymptoteSlip;
  curve.asymptoteValue = c.AsymptoteValue;
  curve.stiffness = c.Stiffness * stiffnessFactor;
  return curve;
}

// `load`: the body's mass over the mass the car was built with; the springs carry it.
void applyWheelConfig(physics::WheelCollider& wheel, const WheelConfig& c, float load) {
  wheel.mass = c.Mass;
  wheel.suspensionDistance = c.SuspensionDistance;
  wheel.forceAppPointDistance = c.ForceAppPointDistance;
  wheel.wheelDampingRate = c.WheelDampingRate;
  wheel.suspensionSpring.spring = c.Spring * load;
  wheel.suspensionSpring.damper = c.Damper * load;
  wheel.suspensionSpring.targetPosition = c.TargetPosition;
  wheel.forwardFriction = frictionOf(c.ForwardFriction, 1.0f);
  wheel.sidewaysFriction = frictionOf(c.SidewaysFriction, 1.0f);
}

bool isDriven(const CarWheel& wheel, DriveType type) {
  switch (type) {
    case DriveType::AWD: return true;
    case DriveType::FWD: return wheel.front;
    case DriveType::RWD: return !wheel.front;
  }
  // Reached only when the value is none of the named drive types; such a car has no driven wheels.
  return false;
}

}  // namespace

// config_ is declared before powertrain_, so it is already built when the powertrain is made from
// it. Keep that order in the class.
CarController::CarController()
    : brakingGroundMask(KitLayers::brakingGroundMask()), powertrain_(std::make_unique<Powertrain>(config_)) {}

// Copies the set-up but not the running state: controls, tap, body, rated mass, backfire listeners
// and race position start afresh, and awake fills in what the copy needs. The powertrain is built
// from the copy's own config_, so two cars never share gears or revolutions. A new set-up member
// must be added to this list by hand, or copies of a template silently get its default.
CarController::CarController(const CarController& other)
    : engine::Behaviour(other),
      wheels(other.wheels),
      playerName(other.playerName),
      brakingGroundMask(other.brakingGroundMask),
      uprightStrength(other.uprightStrength),
      tiltDamping(other.tiltDamping),
      maxRiseSpeed(other.maxRiseSpeed),
      tractionControl(other.tractionControl),
      antiLockBrakes(other.antiLockBrakes),
      config_(other.config_),
      drift_(other.drift_),
      frontWheels_(other.frontWheels_),
      rearWheels_(other.rearWheels_),
      powertrain_(std::make_unique<Powertrain>(config_)),
      color_(other.color_) {}

// Defined here because the header only declares Powertrain, and unique_ptr needs the complete type
// to delete it.
CarController::~CarController() = default;

// The new powertrain replaces the old one whole, so the current gear and engine revolutions are
// lost along with the old record.
void CarController::setCarConfig(CarConfig config) {
  config_ = std::move(config);
  powertrain_ = std::make_unique<Powertrain>(config_);
}

// The records are stored as well as applied, because awake and rateForMass apply them again later.
// Springs get the current load_, so a change made on a heavier car keeps its rating.
void CarController::setWheelConfigs(const WheelConfig& front, const WheelConfig& rear) {
  frontWheels_ = front;
  rearWheels_ = rear;
  for (const CarWheel& wheel : wheels) {
    if (physics::WheelCollider* collider = wheel.collider.get()) {
      applyWheelConfig(*collider, wheel.front ? front : rear, load_);
    }
  }
}

// A car made heavier after it was built (the spawner's ramp or bumper) keeps its handling: springs,
// drive and brakes grow with the mass, so the extra weight tells only when it hits something.
void CarController::rateForMass(const physics::Rigidbody& body) {
  // A car that woke at 1250 kg and now weighs 1500 kg has a load of 1.2. Without a rated mass the
  // load stays 1, which also avoids dividing by zero.
  const float load = ratedMass_ > 0.0f ? body.mass() / ratedMass_ : 1.0f;
  // Exact comparison is enough: an unchanged mass gives the same quotient every step, and the
  // wheels are rewritten only when it moves.
  if (load == load_) return;
  load_ = load;
  setWheelConfigs(frontWheels_, rearWheels_);
}

void CarController::awake() {
  body_ = getComponent<physics::Rigidbody>();
  if (!body_) engine().log().error("CarController on \"" + name() + "\" has no rigid body");
  // Weight the body already has at this moment counts as the car's own; only what is added
  // afterwards raises the load.
  if (body_) ratedMass_ = body_->mass();
  positioning_.car = this;
  setWheelConfigs(frontWheels_, rearWheels_);
}

physics::Rigidbody* CarController::rigidbody() const { return body_.get(); }

// The values stay in force until the next call, so a driver that stops calling leaves the car with
// its last input.
void CarController::updateControls(float horizontal, float vertical, bool brake) {
  horizontal_ = std::clamp(horizontal, -1.0f, 1.0f);
  vertical_ = std::clamp(vertical, -1.0f, 1.0f);
  brake_ = brake;
}

void CarController::shiftUp() { powertrain_->shiftUp(); }
void CarController::shiftDown() { powertrain_->shiftDown(); }

int CarController::currentGear() const { return powertrain_->gear(); }
float CarController::engineRpm() const { return powertrain_->engineRpm(); }

// Uses the whole velocity, vertical part included: 10 m/s in any direction reads as 36 km/h.
float CarController::speedKmh() const {
  const physics::Rigidbody* body = body_.get();
  return body != nullptr ? glm::length(body->velocity()) * kMetresPerSecondToKmh : 0.0f;
}

float CarController::forwardSpeed() const {
  const physics::Rigidbody* body = body_.get();
  return body != nullptr ? glm::dot(body->velocity(), transform().forward()) : 0.0f;
}

// The motion is first flattened into the car's own plane, so bouncing does not count as sliding.
// Below 2 m/s the direction means little and the angle is 0. The result has no sign: 0 is straight
// ahead, 90 sideways, 180 straight backwards.
float CarController::slipAngle() const {
  const physics::Rigidbody* body = body_.get();
  if (body == nullptr) return 0.0f;
  const glm::vec3 up = transform().up();
  glm::vec3 planar = body->velocity();
  planar -= up * glm::dot(planar, up);
  if (glm::length(planar) < 2.0f) return 0.0f;
  // Rounding can push the dot product just past 1, where acos would return NaN.
  const float cosine = std::clamp(glm::dot(glm::normalize(planar), transform().forward()), -1.0f, 1.0f);
  return glm::degrees(std::acos(cosine));
}

// Asks the collider directly instead of reading hits_, so the answer does not depend on this car's
// step having run. A bad index or an absent collider gives no contact.
std::optional<physics::WheelHit> CarController::wheelContact(int wheel) const {
  if (wheel < 0 || wheel >= static_cast<int>(wheels.size())) return std::nullopt;
  const physics::WheelCollider* collider = wheels[static_cast<std::size_t>(wheel)].collider.get();
  return collider != nullptr ? collider->getGroundHit() : std::nullopt;
}

void CarController::SetColor(const CarColorPreset& color) {
  color_ = color;
  for (ISetColor* painter : sceneObject().getComponentsInChildren<ISetColor>(true)) {
    // The car is a painter itself, so without this check a search that returns it would call
    // SetColor without end.
    if (painter != this) painter->SetColor(color);
  }
}

void CarController::fixedUpdate() {
  physics::Rigidbody* body = body_.get();
  if (body == nullptr) return;
  const float dt = engine().time().fixedDeltaTime();
  // Comes before the wheels are driven, so this step's springs, torque and brakes all use the same
  // load.
  rateForMass(*body);
  if (inMainMenuScene(engine())) {
    standStill();
    return;
  }
  // What the tap leaves in the controls goes back through updateControls, so it is clamped like
  // any driver's input and is what horizontal() and vertical() report afterwards.
  if (tap_ != nullptr) {
    StepControls controls{horizontal_, vertical_, brake_};
    tap_->onStep(controls);
    updateControls(controls.horizontal, controls.vertical, controls.brake);
  }
  hits_.resize(wheels.size());
  for (std::size_t i = 0; i < wheels.size(); ++i) {
    const physics::WheelCollider* collider = wheels[i].collider.get();
    hits_[i] = collider != nullptr ? collider->getGroundHit() : std::nullopt;
  }
  steer(dt);
  drive(dt);
  slowOnBrakingGround(*body, dt);
  helpSteer(*body, dt);
  keepUpright(*body, dt);
  measureSlip();
}

// Overwrites torque, brake and steering on every wheel, since the normal stages that would set
// them are skipped in the showroom.
void CarController::standStill() {
  for (const CarWheel& wheel : wheels) {
    physics::WheelCollider* collider = wheel.collider.get();
    if (collider == nullptr) continue;
    collider->motorTorque = 0.0f;
    collider->brakeTorque = config_.MaxBrakeTorque * load_;
    collider->steerAngle = 0.0f;
  }
}

void CarController::steer(float dt) {
  const float target = steerAngleMultiplier(drift_, speedKmh());
  // The multiplier moves towards its target over time instead of jumping, so the wheels do not
  // twitch when the speed changes. With a 25 degree limit, full steering at a multiplier of 0.5
  // turns the front wheels 12.5 degrees.
  steerMultiplier_ = followSteerAngleMultiplier(drift_, steerMultiplier_, target, dt);
  const float angle = horizontal_ * config_.MaxSteerAngle * steerMultiplier_;
  for (const CarWheel& wheel : wheels) {
    physics::WheelCollider* collider = wheel.collider.get();
    if (collider != nullptr && wheel.front) collider->steerAngle = angle;
  }
}

// Works in three stages: measure the driven wheels, let the powertrain answer with torque and
// brake, then write both to the colliders. The worst slip of a single driven wheel governs
// traction control, while the revolutions are averaged.
void CarController::drive(float dt) {
  float rpmSum = 0.0f, slip = 0.0f;
  int driven = 0;
  for (const CarWheel& wheel : wheels) {
    const physics::WheelCollider* collider = wheel.collider.get();
    if (collider == nullptr || !isDriven(wheel, config_.DriveType)) continue;
    ++driven;
    rpmSum += collider->rpm();
  }
  for (std::size_t i = 0; i < wheels.size(); ++i) {
    // A wheel in the air has no hit and adds no slip, though its revolutions still count in the
    // average above.
    if (hits_[i] && isDriven(wheels[i], config_.DriveType)) slip = std::max(slip, std::fabs(hits_[i]->forwardSlip));
  }
  const bool held = raceHoldsCars();
  // Traction control: spinning driven wheels take throttle away until they grip again.
  tractionShare_ = slip > kTractionSlip ? std::max(kMinTractionShare, tractionShare_ - kTractionCut * dt)
                                        : std::min(1.0f, tractionShare_ + kTractionRecovery * dt);
  Powertrain::Step step;
  // Only a forward pedal is eased; braking and reversing pass through in full.
  step.pedal = vertical_ > 0.0f && tractionControl ? vertical_ * tractionShare_ : vertical_;
  step.forwardSpeed = forwardSpeed();
  step.drivenWheelRpm = driven > 0 ? rpmSum / static_cast<float>(driven) : 0.0f;
  step.drivenWheelSlip = slip;
  step.driveAllowed = !held;
  step.dt = dt;
  const Powertrain::Output out = powertrain_->step(step, engine().random());
  if (out.backfire) backfire_.invoke();

  // The powertrain's torque is for the whole car: 1200 at load 1 gives 600 to each of two driven
  // wheels, or 300 to each of four.
  const float torquePerWheel = driven > 0 ? out.wheelTorque * load_ / static_cast<float>(driven) : 0.0f;
  const float maxBrake = config_.MaxBrakeTorque * load_;
  for (std::size_t i = 0; i < wheels.size(); ++i) {
    const CarWheel& wheel = wheels[i];
    physics::WheelCollider* collider = wheel.collider.get();
    if (collider == nullptr) continue;
    collider->motorTorque = isDriven(wheel, config_.DriveType) ? torquePerWheel : 0.0f;
    const bool handBrake = brake_ && !wheel.front;
    float brakeTorque = out.brake * maxBrake;
    // Anti-lock brakes: a wheel about to lock gets its brake eased for this step.
    if (antiLockBrakes && hits_[i] && hits_[i]->forwardSlip < -kLockSlip) brakeTorque *= kAntiLockShare;
    // A held car or a pulled hand brake gets full brake whatever anti-lock decided, since locking
    // the wheels is the point there.
    collider->brakeTorque = held || handBrake ? maxBrake : brakeTorque;
    const WheelConfig& base = wheel.front ? frontWheels_ : rearWheels_;
    // Friction is written every step, hand brake or not, so the rear tyres return to their
    // configured grip in the first step after release.
    collider->forwardFriction = frictionOf(base.ForwardFriction, handBrake ? drift_.HandBrakeForwardStiffness : 1.0f);
    collider->sidewaysFriction =
        frictionOf(base.SidewaysFriction, handBrake ? drift_.HandBrakeSidewaysStiffness : 1.0f);
  }
}

void CarController::slowOnBrakingGround(physics::Rigidbody& body, float dt) {
  // Zero or less switches the slowing off and keeps the division below defined.
  if (config_.BrakingSpeedOneWheelTime <= 0.0f) return;
  int onBrakingGround = 0;
  for (const auto& hit : hits_) {
    const engine::Collider* ground = hit ? hit->collider : nullptr;
    if (ground != nullptr && (KitLayers::bit(ground->sceneObject().layer()) & brakingGroundMask) != 0) {
      ++onBrakingGround;
    }
  }
  const float speed = speedKmh();
  if (onBrakingGround == 0 || speed <= config_.TargetSpeedIfBrakingGround) return;
  // The share is taken from the remaining gap, so the slowing fades near the target. Two wheels
  // with a time of 2 s and a 0.02 s step give 0.02: at 120 km/h with a target of 20 the car drops
  // to 118. The cap at 1 stops it falling past the target.
  const float share = std::min(1.0f, static_cast<float>(onBrakingGround) / config_.BrakingSpeedOneWheelTime * dt);
  const float slowed = speed - (speed - config_.TargetSpeedIfBrakingGround) * share;
  // Scaling the whole vector changes the speed but not the direction of travel.
  body.setVelocity(body.velocity() * (slowed / speed));
}

void CarController::helpSteer(physics::Rigidbody& body, float dt) {
  const bool grounded = std::any_of(hits_.begin(), hits_.end(), [](const auto& hit) { return hit.has_value(); });
  SteerHelpInput in;
  in.velocity = body.velocity();
  in.forward = transform().forward();
  in.up = transform().up();
  in.yawRate = glm::dot(body.angularVelocity(), in.up);
  in.steer = horizontal_;
  in.grounded = grounded;
  in.dt = dt;
  const SteerHelpOutput out = applySteerHelp(drift_, in);
  if (out.velocity != in.velocity) body.setVelocity(out.velocity);
  // Only the change in yaw is added, along the car's up axis, so roll and pitch rates are left for
  // keepUpright.
  if (out.yawRate != in.yawRate) body.setAngularVelocity(body.angularVelocity() + in.up * (out.yawRate - in.yawRate));
}

// Splits the spin into yaw about the car's own up axis and the rest. Only the rest is damped, so
// steering and slides keep their yaw.
void CarController::keepUpright(physics::Rigidbody& body, float dt) {
  const glm::vec3 up = transform().up();
  const glm::vec3 angular = body.angularVelocity();
  const glm::vec3 yaw = up * glm::dot(angular, up);
  // The cross product's length is the sine of the tilt: strongest when the car lies on its side.
  const glm::vec3 righting = glm::cross(up, glm::vec3(0.0f, 1.0f, 0.0f)) * uprightStrength * dt;
  body.setAngularVelocity(yaw + (angular - yaw) * (1.0f - shareForStep(tiltDamping, dt)) + righting);
  const glm::vec3 velocity = body.velocity();
  // Only upward speed is capped; falling and horizontal motion pass unchanged.
  if (velocity.y > maxRiseSpeed) body.setVelocity({velocity.x, maxRiseSpeed, velocity.z});
}

// With no wheel on the ground both results are 0, so wheel 0 alone does not mean contact. On equal
// slip the lower index wins.
void CarController::measureSlip() {
  largestSlip_ = 0.0f;
  largestSlipWheel_ = 0;
  for (std::size_t i = 0; i < hits_.size(); ++i) {
    const auto& hit = hits_[i];
    if (!hit) continue;
    const float slip = std::max(std::fabs(hit->forwardSlip), std::fabs(hit->sidewaysSlip));
    if (slip > largestSlip_) {
      largestSlip_ = slip;
      largestSlipWheel_ = static_cast<int>(i);
    }
  }
}

// The car itself is skipped; otherwise it would block its own reset whenever it stood near the
// centre line.
bool CarController::carNear(glm::vec3 point) const {
  for (const auto& ref : raceCars(engine())) {
    const CarController* other = ref.get();
    if (other != nullptr && other != this && glm::distance(other->transform().position(), point) < kResetClearance) {
      return true;
    }
  }
  return false;
}

void CarController::resetPosition() {
  // Told before anything moves, so the tap can still see where the car was.
  if (tap_ != nullptr) tap_->onReset();
  glm::vec3 position = transform().position();
  glm::vec3 forward = transform().forward();
  forward.y = 0.0f;
  // A car standing on its nose or tail has no level heading to normalize, so it faces +Z.
  forward = glm::length(forward) < 1e-3f ? glm::vec3(0.0f, 0.0f, 1.0f) : glm::normalize(forward);
  Track* track = Track::find(engine());
  if (track != nullptr) {
    const TrackPath& path = track->path();
    // While tracked, the search stays around the known segment, so a car is not put onto another
    // stretch of track that passes close by. Otherwise the whole path is searched.
    const TrackPath::Projection at = positioning_.tracking()
                                         ? path.project(position, positioning_.segment(), CarPositioning::kFollowWindow)
                                         : path.project(position);
    // Back along the centre line until no other car stands there.
    float distance = at.distance;
    // With a car at the first spot, 300 m, the next one tried is 294 m. After the tenth step back
    // the spot is taken without another check.
    for (int tries = 0; tries < kResetTries && carNear(path.pointAt(distance)); ++tries) distance -= kResetStepBack;
    position = path.pointAt(distance);
    forward = path.tangentAt(distance);
  }
  position.y += kResetLift;
  // quatLookAt points the -Z axis along its argument, while the car's nose is +Z, hence the
  // negated heading.
  transform().setPositionAndRotation(position, glm::quatLookAt(-forward, glm::vec3(0.0f, 1.0f, 0.0f)));
  if (physics::Rigidbody* body = body_.get()) {
    body->setVelocity(glm::vec3(0.0f));
    body->setAngularVelocity(glm::vec3(0.0f));
  }
  powertrain_->reset();
  // Race tracking must learn of the jump, or it would go on following from the old segment. A car
  // not yet tracked is left so.
  if (track != nullptr && positioning_.tracking()) positioning_.relocate(track->path(), position);
}

void CarController::start() {
  // Only models that show something follow their wheel: posing bare markers every frame is waste.
  posedWheels_.clear();
  for (std::size_t i = 0; i < wheels.size(); ++i) {
    const engine::Transform* model = wheels[i].model.get();
    // Decided once here: something hung on a bare model later is not followed until start runs
    // again.
    if (model != nullptr && (model->childCount() > 0 || !model->sceneObject().components().empty())) {
      posedWheels_.push_back(i);
    }
  }
}

void CarController::lateUpdate() {
  if (posedWheels_.empty()) return;
  // The usual car (model under the wheel's object, the wheel's object under the car's root, no
  // scale) is posed in local terms from the root's one world placement; anything else the long way.
  const glm::vec3 rootPosition = transform().position();
  const glm::quat rootRotation = transform().rotation();
  for (const std::size_t i : posedWheels_) {
    const physics::WheelCollider* collider = wheels[i].collider.get();
    engine::Transform* model = wheels[i].model.get();
    if (collider == nullptr || model == nullptr) continue;
    glm::vec3 position;
    glm::quat rotation;
    collider->getWorldPose(position, rotation);
    const engine::Transform* holder = model->parent();
    if (holder == nullptr || holder->parent() != &transform()) {
      model->setPositionAndRotation(position, rotation);
      continue;
    }
    // Rebuilds the holder's world pose from the root's, so the world pose of the wheel can be
    // turned into the model's local one.
    const glm::quat holderRotation = rootRotation * holder->localRotation();
    const glm::vec3 holderPosition = rootPosition + rootRotation * holder->localPosition();
    // For a unit quaternion the conjugate is the inverse, and cheaper.
    const glm::quat inverse = glm::conjugate(holderRotation);
    model->setLocalPosition(inverse * (position - holderPosition));
    model->setLocalRotation(inverse * rotation);
  }
}

}  // namespace kit
