#include "platform/kit/AiDriver.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/engine/Engine.h"
#include "platform/kit/CarController.h"
#include "platform/kit/DrivingControls.h"
#include "platform/kit/RaceCars.h"
#include "platform/kit/RaceState.h"
#include "platform/kit/SteerHelp.h"
#include "platform/kit/Track.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"

namespace kit {
namespace {

constexpr float kGravity = 9.81f;
constexpr float kSkillSpread = 0.1f;        // share either way a driver's grip and braking vary
constexpr float kLineSpread = 2.0f;         // metres either way its line varies
constexpr float kTopSpeed = 90.0f;          // m/s: no bend is slower than a straight beyond this
constexpr float kMinLookAhead = 6.0f;       // metres
constexpr float kStuckSpeed = 1.5f;         // m/s
constexpr float kStuckBeforeReversing = 1.5f;  // seconds
constexpr float kReverseTime = 1.2f;        // seconds
constexpr float kTroubleBeforeReset = 6.0f; // seconds without going well
constexpr float kGoingWellSpeed = 4.0f;     // m/s
constexpr float kOffTrackMargin = 6.0f;     // metres beyond the road's edge
constexpr float kOffsetSpeed = 2.0f;        // metres per second of lane change
constexpr float kPassOffsetSpeed = 3.0f;    // metres per second of lane change to pass a car
constexpr float kSlowestGrip = 0.8f;        // share of `cornerGrip` the slowest driver uses...
constexpr float kQuickestGrip = 1.05f;      // ...and the quickest
constexpr float kSlowestThrottle = 0.6f;    // full throttle of the slowest driver
// Drivers left behind push harder and the leader eases off, so the field stays in touch.
constexpr float kLeaderEase = 0.3f;         // pace the leader gives away
constexpr float kAttackRange = 25.0f;       // metres behind the car ahead where it attacks...
constexpr float kAttack = 0.3f;             // ...with this much more pace
constexpr float kCatchUpFrom = 25.0f;       // metres behind the car ahead where pushing starts
constexpr float kCatchUpSpan = 60.0f;       // metres over which it pushes up to the most
constexpr float kCatchUpMost = 0.5f;        // pace added at the most
constexpr float kCarLength = 4.5f;
constexpr float kCarWidth = 2.2f;
constexpr float kSideGap = 0.8f;            // metres it keeps from a car alongside
constexpr float kEdgeRoom = 2.5f;           // metres its line keeps from the road's edge
constexpr float kTrafficRange = 22.0f;      // metres ahead that it looks for cars
// In the wake of a car ahead the air pushes back less: up to this much more acceleration, m/s²,
// fading out over the range, once the speed is up and it is on the throttle.
constexpr float kSlipstreamRange = 30.0f;   // metres
constexpr float kSlipstreamPush = 2.0f;
constexpr float kSlipstreamSpeed = 12.0f;   // m/s
constexpr float kCurvatureWindow = 6.0f;    // metres over which a bend's sharpness is judged
constexpr float kEdgeMargin = 2.0f;         // metres from the road's edge where it slows and turns in
constexpr float kEdgeSlowdown = 0.8f;
constexpr float kFrontSlipLimit = 0.3f;    // just past the default tyre's sideways peak

// The larger sideways slip of the front wheels that touch the ground.
float frontSidewaysSlip(const CarController& car) {
  float slip = 0.0f;
  for (std::size_t i = 0; i < car.wheels.size(); ++i) {
    if (!car.wheels[i].front) continue;
    if (const auto hit = car.wheelContact(static_cast<int>(i))) slip = std::max(slip, std::fabs(hit->sidewaysSlip));
  }
  return slip;
}

float moveTowards(float current, float target, float maxStep) {
  return current + std::clamp(target - current, -maxStep, maxStep);
}

}  // namespace

void AiDriver::awake() {
  if (varySkill) {
    engine::Random& random = engine().random();
    cornerGrip *= random.range(1.0f - kSkillSpread, 1.0f + kSkillSpread);
    brakingDeceleration *= random.range(1.0f - kSkillSpread, 1.0f + kSkillSpread);
    laneOffset += random.range(-kLineSpread, kLineSpread);
    pace = random.value();
  }
  car_ = getComponent<CarController>();
  DrivingControls::aiSteer = true;
  if (const CarController* car = car_.get()) {
    float front = 0.0f, rear = 0.0f;
    for (const CarWheel& wheel : car->wheels) {
      const physics::WheelCollider* collider = wheel.collider.get();
      if (collider == nullptr) continue;
      const float z = collider->transform().localPosition().z + collider->center.z;
      (wheel.front ? front : rear) = z;
    }
    if (front - rear > 0.5f) wheelBase_ = front - rear;
  }
}

float AiDriver::catchUp(const CarController& car) const {
  const CarPositioning& own = car.positioning();
  if (!own.tracking()) return 0.0f;
  float gapAhead = -1.0f, gapBehind = 0.0f;
  for (const auto& ref : raceCars(engine())) {
    const CarController* other = ref.get();
    if (other == nullptr || other == &car || !other->positioning().tracking()) continue;
    const float gap = other->positioning().progress() - own.progress();
    if (gap > 0.0f && (gapAhead < 0.0f || gap < gapAhead)) gapAhead = gap;
    if (gap <= 0.0f && (gapBehind == 0.0f || gap > -gapBehind)) gapBehind = -gap;
  }
  const auto push = [](float gap) { return std::clamp((gap - kCatchUpFrom) / kCatchUpSpan, 0.0f, 1.0f) * kCatchUpMost; };
  // The leader eases off the more the further it is ahead.
  if (gapAhead < 0.0f) return -kLeaderEase - push(gapBehind);
  return gapAhead < kAttackRange ? kAttack : push(gapAhead);
}

void AiDriver::buildSpeedProfile(const Track& track) {
  const TrackPath& path = track.path();
  const int n = path.segmentCount();
  speedProfile_.assign(static_cast<std::size_t>(n), kTopSpeed);
  for (int i = 0; i < n; ++i) {
    const float curvature = std::fabs(path.curvatureAt(path.distanceOf(i), kCurvatureWindow));
    if (curvature > 1e-5f) {
      speedProfile_[static_cast<std::size_t>(i)] = std::min(kTopSpeed, std::sqrt(cornerGrip * kGravity / curvature));
    }
  }
  // Braking into each bend: twice round the loop so the wrap is covered.
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = n - 1; i >= 0; --i) {
      const int next = (i + 1) % n;
      const float span = path.distanceOf(next) - path.distanceOf(i) + (next == 0 ? path.length() : 0.0f);
      const float reachable = std::sqrt(speedProfile_[static_cast<std::size_t>(next)] *
                                            speedProfile_[static_cast<std::size_t>(next)] +
                                        2.0f * brakingDeceleration * span);
      auto& here = speedProfile_[static_cast<std::size_t>(i)];
      here = std::min(here, reachable);
    }
  }
}

float AiDriver::plannedSpeed(const Track& track, int segment, float ahead) const {
  const TrackPath& path = track.path();
  const int n = path.segmentCount();
  float slowest = kTopSpeed;
  for (int i = segment, step = 0; step < n; i = (i + 1) % n, ++step) {
    slowest = std::min(slowest, speedProfile_[static_cast<std::size_t>(i)]);
    if (path.delta(path.distanceOf(segment), path.distanceOf(i)) > ahead) break;
  }
  return slowest;
}

float AiDriver::steerTowards(const CarController& car, const Track& track, float distance, float speed) const {
  const TrackPath& path = track.path();
  const float lookAhead = std::max(kMinLookAhead, speed * lookAheadTime);
  const float ahead = distance + lookAhead;
  const glm::vec3 target = path.pointAt(ahead) + path.rightAt(ahead) * currentOffset_;
  const engine::Transform& self = car.transform();
  const glm::vec3 toTarget = target - self.position();
  const float x = glm::dot(toTarget, self.right());
  const float z = glm::dot(toTarget, self.forward());
  const float alpha = std::atan2(x, z);
  const float reach = std::max(glm::length(glm::vec2(x, z)), 1.0f);
  // Pure pursuit: the wheel angle of the arc that meets the target.
  const float wheelAngle = glm::degrees(std::atan(2.0f * wheelBase_ * std::sin(alpha) / reach));
  const float lock = car.carConfig().MaxSteerAngle * steerAngleMultiplier(car.driftConfig(), speed * 3.6f);
  return lock > 0.0f ? std::clamp(wheelAngle / lock, -1.0f, 1.0f) : 0.0f;
}

void AiDriver::avoidTraffic(const CarController& car, const Track& track, float& offset, float& speedCap) {
  const TrackPath& path = track.path();
  const engine::Transform& self = car.transform();
  const float room = track.halfWidth() - kEdgeRoom;
  const std::vector<engine::Ref<CarController>> cars = raceCars(engine());
  const CarController* blocker = nullptr;
  float blockerLateral = 0.0f, nearest = kTrafficRange;
  const float ownLateral = car.positioning().tracking() ? car.positioning().lateral() : currentOffset_;
  towGap_ = kSlipstreamRange;
  for (const auto& ref : cars) {
    const CarController* other = ref.get();
    if (other == nullptr || other == &car) continue;
    const glm::vec3 relative = other->transform().position() - self.position();
    const float along = glm::dot(relative, self.forward());
    if (std::fabs(along) > kSlipstreamRange) continue;
    // The race keeps every car's place on the circuit; without a race, look it up.
    const CarPositioning& place = other->positioning();
    const float lateral = place.tracking() ? place.lateral() : path.project(other->transform().position(), segment_, 16).lateral;
    if (along > kCarLength && std::fabs(ownLateral - lateral) < kCarWidth) towGap_ = std::min(towGap_, along);
    if (std::fabs(along) > kTrafficRange) continue;
    const float gap = currentOffset_ - lateral;
    if (std::fabs(along) < kCarLength && std::fabs(gap) < kCarWidth + kSideGap) {
      // Alongside: make room rather than lean on it.
      offset += (gap >= 0.0f ? 1.0f : -1.0f) * (kCarWidth + kSideGap - std::fabs(gap));
      continue;
    }
    if (along <= 0.0f || along >= nearest || std::fabs(gap) > kCarWidth * 1.3f) continue;
    nearest = along;
    blocker = other;
    blockerLateral = lateral;
  }
  if (blocker == nullptr) {
    passSide_ = 0;
  } else {
    // Choose a side once per car in the way, the one with more room, and keep it.
    if (passSide_ == 0) passSide_ = blockerLateral > 0.0f ? -1 : 1;
    const float pass = blockerLateral + static_cast<float>(passSide_) * kCarWidth * 1.5f;
    if (std::fabs(pass) <= room) {
      offset = pass;
    } else {
      speedCap = std::max(0.0f, blocker->forwardSpeed() - 0.5f);
    }
    // Close behind and not yet out of its line: wait. Once it has a lane of its own it goes by.
    const bool inItsLine = std::fabs(currentOffset_ - blockerLateral) < kCarWidth + kSideGap * 0.5f;
    if (nearest < kCarLength * 2.0f && inItsLine) {
      speedCap = std::min(speedCap, std::max(0.0f, blocker->forwardSpeed() - 0.5f));
    }
  }
  offset = std::clamp(offset, -room, room);
}

void AiDriver::recover(CarController& car, const Track& track, float speed, float& steer, float& pedal, float dt) {
  const bool upsideDown = car.transform().up().y < 0.3f;
  const bool offTrack = std::fabs(car.positioning().tracking() ? car.positioning().lateral() : 0.0f) >
                        track.halfWidth() + kOffTrackMargin;
  const bool goingWell = speed > kGoingWellSpeed && !upsideDown && !offTrack;
  troubleTime_ = goingWell ? 0.0f : troubleTime_ + dt;
  if (troubleTime_ > kTroubleBeforeReset) {
    car.resetPosition();
    ++resets_;
    troubleTime_ = stuckTime_ = reverseTime_ = 0.0f;
    segment_ = -1;
    return;
  }
  if (reverseTime_ > 0.0f) {
    reverseTime_ -= dt;
    pedal = -1.0f;
    steer = -steer;
    return;
  }
  stuckTime_ = speed < kStuckSpeed && pedal > 0.0f ? stuckTime_ + dt : 0.0f;
  if (stuckTime_ > kStuckBeforeReversing) {
    stuckTime_ = 0.0f;
    reverseTime_ = kReverseTime;
  }
}

void AiDriver::fixedUpdate() {
  CarController* car = car_.get();
  if (car == nullptr) return;
  if (raceHoldsCars()) {
    car->updateControls(0.0f, 0.0f, false);
    return;
  }
  if (!track_) track_ = Track::find(engine());
  const Track* track = track_.get();
  if (track == nullptr) return;
  if (speedProfile_.empty()) buildSpeedProfile(*track);
  // A new lap, a new form: the field's order is not settled by the first bend.
  if (const int lap = car->positioning().lapsCompleted(); lap != formLap_) {
    formLap_ = lap;
    form_ = engine().random().range(-formSwing, formSwing);
  }
  const float drivingPace = std::clamp(std::clamp(pace + form_, 0.0f, 1.0f) + catchUp(*car), 0.0f, 1.0f);
  const TrackPath& path = track->path();
  const float dt = engine().time().fixedDeltaTime();
  // The race keeps the car's place on the circuit; without a race the driver follows it itself.
  const CarPositioning& place = car->positioning();
  TrackPath::Projection at;
  if (place.tracking()) {
    at.segment = place.segment();
    at.distance = place.lapDistance();
  } else {
    const glm::vec3 position = car->transform().position();
    at = segment_ < 0 ? path.project(position) : path.project(position, segment_, CarPositioning::kFollowWindow);
  }
  segment_ = at.segment;
  const float speed = std::max(0.0f, car->forwardSpeed());

  float offset = std::clamp(laneOffset, -(track->halfWidth() - kEdgeRoom), track->halfWidth() - kEdgeRoom);
  float speedCap = kTopSpeed;
  avoidTraffic(*car, *track, offset, speedCap);
  currentOffset_ = moveTowards(currentOffset_, offset, (passSide_ != 0 ? kPassOffsetSpeed : kOffsetSpeed) * dt);

  // Bend speeds go with the root of the grip used.
  const float gripShare = kSlowestGrip + (kQuickestGrip - kSlowestGrip) * drivingPace;
  float target = std::min(plannedSpeed(*track, at.segment, std::max(4.0f, speed * 0.5f)) * std::sqrt(gripShare), speedCap);
  // Drifting towards the edge: ease off so the tyres can pull the car back in.
  const float lateral = place.tracking() ? place.lateral() : at.lateral;
  if (std::fabs(lateral) > track->halfWidth() - kEdgeMargin) target *= kEdgeSlowdown;
  float pedal;
  if (speed < target) {
    const float fullThrottle = kSlowestThrottle + (1.0f - kSlowestThrottle) * drivingPace;
    pedal = std::min(fullThrottle, 0.4f + (target - speed) * 0.5f);
  } else if (speed > target + 0.5f) {
    pedal = -std::clamp((speed - target) / 2.0f, 0.5f, 1.0f);
  } else {
    pedal = 0.0f;
  }
  float steerTarget = steerTowards(*car, *track, at.distance, speed);
  // Past the front tyres' grip more lock only scrubs speed: hold the steering near the peak.
  const float frontSlip = frontSidewaysSlip(*car);
  if (frontSlip > kFrontSlipLimit) steerTarget *= kFrontSlipLimit / frontSlip;
  recover(*car, *track, speed, steerTarget, pedal, dt);

  if (DrivingControls::aiSteer) {
    steer_ = moveTowards(steer_, steerTarget, steeringSensitivity * dt);
    DrivingControls::aiHorizontal = steer_;
  } else {
    steer_ = DrivingControls::aiHorizontal;
  }
  car->updateControls(steer_, pedal, false);
  slipstream(*car, speed, pedal);
}

void AiDriver::slipstream(CarController& car, float speed, float pedal) const {
  if (towGap_ >= kSlipstreamRange || speed < kSlipstreamSpeed || pedal <= 0.0f) return;
  physics::Rigidbody* body = car.rigidbody();
  if (body == nullptr) return;
  const float push = kSlipstreamPush * (1.0f - towGap_ / kSlipstreamRange);
  body->addForce(car.transform().forward() * (push * body->mass()));
}

}  // namespace kit
