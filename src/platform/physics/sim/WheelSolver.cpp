#include "platform/physics/sim/WheelSolver.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/mat3x3.hpp>

#include "platform/physics/sim/Body.h"
#include "platform/physics/sim/BulletMath.h"
#include "platform/physics/sim/GroundPatch.h"
#include "platform/physics/sim/World.h"
#include "platform/physics/sim/WorldImpl.h"

namespace physics::sim {
namespace {

constexpr int kIterations = 4;
constexpr float kSlipSpeedFloor = 1.0f;     // m/s: keeps slips bounded at walking pace
constexpr float kBumpStopStiffness = 5.0f;  // times the spring, past the end of the travel
constexpr float kSaturated = 0.999f;
constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};
constexpr glm::vec3 kRight{1.0f, 0.0f, 0.0f};
constexpr glm::vec3 kForward{0.0f, 0.0f, 1.0f};

float clampAccumulated(float& accumulated, float delta, float limit) {
  const float before = accumulated;
  accumulated = std::clamp(accumulated + delta, -limit, limit);
  return accumulated - before;
}

// Grip while gripping is the curve's peak; a tyre that slid last step only gets what the curve
// gives at that slip, until the slip falls back under the extremum.
float capacity(const FrictionCurve& curve, float normalForce, bool sliding, float lastSlip) {
  const float peak = curve.extremumValue * curve.stiffness * normalForce;
  if (!sliding || std::abs(lastSlip) <= curve.extremumSlip) return peak;
  return std::min(peak, curve.evaluate(lastSlip) * normalForce);
}

}  // namespace

// The body's motion over this step as the tyres see it: velocities with gravity and the forces
// already queued, changed by impulses exactly as Bullet will change the real body.
struct Motion {
  glm::vec3 linear;
  glm::vec3 angular;
};

// How a unit impulse along one direction at the tyre changes the body, worked out once a step.
struct Response {
  glm::vec3 direction{0.0f};
  glm::vec3 lever{0.0f};    // arm × direction: turns angular velocity into speed along it
  glm::vec3 linear{0.0f};   // change of linear velocity
  glm::vec3 angular{0.0f};  // change of angular velocity
  float inverseMass = 0.0f;
  float mass = 0.0f;    // effective mass of the body along the direction at the tyre
  float ground = 0.0f;  // the ground's own speed along the direction

  void init(const btRigidBody& rb, const glm::mat3& invInertia, glm::vec3 dir, glm::vec3 arm, glm::vec3 groundVelocity) {
    direction = dir;
    lever = glm::cross(arm, dir);
    linear = dir * toGlm(rb.getLinearFactor()) * rb.getInvMass();
    angular = (invInertia * lever) * toGlm(rb.getAngularFactor());
    inverseMass = glm::dot(dir, linear) + glm::dot(angular, lever);
    mass = inverseMass > 0.0f ? 1.0f / inverseMass : 0.0f;
    ground = glm::dot(groundVelocity, dir);
  }
  float speed(const Motion& m) const { return glm::dot(direction, m.linear) + glm::dot(m.angular, lever) - ground; }
  void apply(Motion& m, float impulse) const {
    m.linear += linear * impulse;
    m.angular += angular * impulse;
  }
};

struct Tyre {
  Wheel* wheel = nullptr;
  bool grounded = false;
  Pose mount;
  RayQuery ray;
  glm::vec3 point{0.0f};
  Response forward;
  Response side;
  float radius = 0.0f;
  float inertia = 1.0f;
  float spinPerImpulse = 1.0f;  // 1 / inertia
  float rollingMass = 0.0f;     // of the wheel and the body together, along the tyre
  float spin = 0.0f;
  float peakForward = 0.0f;
  float peakSide = 0.0f;
  float capForward = 0.0f;  // impulse limits for this step
  float capSide = 0.0f;
  float capBrake = 0.0f;
  float forwardImpulse = 0.0f;
  float sideImpulse = 0.0f;
  float brakeImpulse = 0.0f;
  bool ellipseLimited = false;

  void push(Motion& m, float alongImpulse, float acrossImpulse) {
    forward.apply(m, alongImpulse);
    side.apply(m, acrossImpulse);
    spin -= alongImpulse * radius * spinPerImpulse;
  }
  void brake() { spin += clampAccumulated(brakeImpulse, -spin * inertia, capBrake) * spinPerImpulse; }
};

WheelSolver::WheelSolver() = default;
WheelSolver::~WheelSolver() = default;

void WheelSolver::update(Body& body, const World& world, float dt) {
  body_ = &body;
  world_ = &world;
  dt_ = dt;
  const Pose origin = body.pose();
  const float sprungMass = body.mass() / static_cast<float>(body.wheels().size());
  tyres_.clear();
  for (const auto& wheel : body.wheels()) tyres_.push_back(aim(*wheel, origin));
  // One look into the broadphase for all the wheels' rays.
  btVector3 low(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
  btVector3 high = -low;
  for (const Tyre& tyre : tyres_) {
    const btVector3 from = toBt(tyre.ray.origin);
    const btVector3 to = toBt(tyre.ray.origin + tyre.ray.direction * tyre.ray.maxDistance);
    low.setMin(from);
    low.setMin(to);
    high.setMax(from);
    high.setMax(to);
  }
  RayQuery any = tyres_.front().ray;
  any.mask = kAllLayers;
  ground_ = &body.groundPatch();
  ground_->gather(world.impl().broadphase, low, high, any, world.impl().staticChanges);
  for (Tyre& tyre : tyres_) suspend(tyre, sprungMass);

  const btRigidBody& rb = body.rigidBody();
  const glm::mat3 invInertia = toGlm(rb.getInvInertiaTensorWorld());
  const glm::vec3 centre = toGlm(rb.getCenterOfMassPosition());
  Motion motion{toGlm(rb.getLinearVelocity()) + toGlm(rb.getGravity()) * toGlm(rb.getLinearFactor()) * dt +
                    toGlm(rb.getTotalForce()) * rb.getInvMass() * dt,
                toGlm(rb.getAngularVelocity()) + invInertia * toGlm(rb.getTotalTorque()) * dt};
  for (Tyre& tyre : tyres_) {
    if (!tyre.grounded) continue;
    const glm::vec3 arm = tyre.point - centre;
    const Shape* groundShape = tyre.wheel->contact_->shape;
    const glm::vec3 groundVelocity = groundShape->body() ? groundShape->body()->pointVelocity(tyre.point) : glm::vec3(0.0f);
    tyre.forward.init(rb, invInertia, tyre.wheel->contact_->forwardDir, arm, groundVelocity);
    tyre.side.init(rb, invInertia, tyre.wheel->contact_->sidewaysDir, arm, groundVelocity);
    tyre.rollingMass = 1.0f / (tyre.radius * tyre.radius * tyre.spinPerImpulse + tyre.forward.inverseMass);
  }
  for (int i = 0; i < kIterations; ++i) {
    for (Tyre& tyre : tyres_) solve(tyre, motion);
  }
  for (Tyre& tyre : tyres_) finish(tyre, motion);
}

Tyre WheelSolver::aim(Wheel& wheel, const Pose& origin) const {
  const WheelSettings& s = wheel.settings_;
  Tyre tyre;
  tyre.wheel = &wheel;
  tyre.radius = std::max(s.radius, 0.01f);
  tyre.inertia = std::max(0.5f * s.mass * tyre.radius * tyre.radius, 1e-3f);
  tyre.spinPerImpulse = 1.0f / tyre.inertia;
  tyre.capBrake = wheel.brakeTorque_ * dt_;
  // The motor drives the axle; friction in the axle holds it back.
  tyre.spin = (wheel.spin_ + wheel.motorTorque_ * dt_ / tyre.inertia) / (1.0f + s.dampingRate * dt_ / tyre.inertia);
  tyre.mount = compose(origin, s.mount);
  tyre.ray.origin = tyre.mount.position;
  tyre.ray.direction = -(tyre.mount.rotation * kUp);
  tyre.ray.maxDistance = std::max(s.suspensionDistance, 0.0f) + tyre.radius;
  tyre.ray.mask = s.groundMask;
  tyre.ray.hitTriggers = false;
  tyre.ray.ignoreBody = body_;
  return tyre;
}

void WheelSolver::suspend(Tyre& tyre, float sprungMass) const {
  Wheel& wheel = *tyre.wheel;
  const WheelSettings& s = wheel.settings_;
  const Pose& mount = tyre.mount;
  const glm::vec3 up = -tyre.ray.direction;
  const float travel = std::max(s.suspensionDistance, 0.0f);
  const RayQuery& query = tyre.ray;
  const std::optional<RayHit> hit = ground_->cast(query);
  const float lastForwardSlip = wheel.contact_ ? wheel.contact_->forwardSlip : 0.0f;
  const float lastSideSlip = wheel.contact_ ? wheel.contact_->sidewaysSlip : 0.0f;
  if (!hit) {
    wheel.contact_.reset();
    wheel.compression_ = 0.0f;
    return;
  }

  const Body* ground = hit->shape->body();
  const glm::vec3 groundVelocity = ground ? ground->pointVelocity(hit->point) : glm::vec3(0.0f);
  const float compression = query.maxDistance - hit->distance;
  const float closing = -glm::dot(body_->pointVelocity(hit->point) - groundVelocity, up);
  // Carrying its share of the weight at the target position, whatever the spring rate.
  float force = sprungMass * glm::length(world_->gravity()) +
                s.suspension.spring * (compression - s.suspension.targetPosition * travel) + s.suspension.damper * closing;
  if (compression > travel) force += kBumpStopStiffness * s.suspension.spring * (compression - travel);
  force = std::max(force, 0.0f);

  // The ground pushes back along its normal; along the tilted suspension axis a resting car would
  // be nudged sideways by its own weight.
  tyre.point = hit->point + up * s.forceAppPointDistance;
  const glm::vec3 impulse = hit->normal * (force * dt_);
  btRigidBody& rb = body_->rigidBody();
  rb.applyImpulse(toBt(impulse), toBt(tyre.point) - rb.getCenterOfMassPosition());
  if (ground && !ground->isKinematic()) {
    btRigidBody& other = ground->rigidBody();
    other.applyImpulse(toBt(-impulse), toBt(hit->point) - other.getCenterOfMassPosition());
  }

  const glm::quat steered = mount.rotation * glm::angleAxis(glm::radians(wheel.steerAngle_), kUp);
  const glm::vec3 heading = steered * kForward;
  glm::vec3 forward = heading - hit->normal * glm::dot(heading, hit->normal);
  if (glm::dot(forward, forward) < 1e-8f) forward = glm::cross(steered * kRight, hit->normal);
  forward = glm::normalize(forward);
  const glm::vec3 side = glm::cross(hit->normal, forward);
  tyre.grounded = true;
  tyre.peakForward = s.forwardFriction.extremumValue * s.forwardFriction.stiffness * force;
  tyre.peakSide = s.sidewaysFriction.extremumValue * s.sidewaysFriction.stiffness * force;
  tyre.capForward = capacity(s.forwardFriction, force, wheel.slidingForward_, lastForwardSlip) * dt_;
  tyre.capSide = capacity(s.sidewaysFriction, force, wheel.slidingSideways_, lastSideSlip) * dt_;

  wheel.compression_ = std::min(compression, travel);
  wheel.contact_ = WheelContact{hit->shape, hit->point, hit->normal, forward, side, force, 0.0f, 0.0f};
}

void WheelSolver::solve(Tyre& tyre, Motion& motion) const {
  if (!tyre.grounded) {
    if (tyre.capBrake > 0.0f) tyre.brake();
    return;
  }
  const float along = tyre.forward.speed(motion);
  if (tyre.capBrake > 0.0f) {
    // A braked wheel and the car are solved as one: the impulse that stops both at once, as far
    // as the brake holds; a light wheel alone would take many rounds to pass it to the car.
    const float stopCar = -along * tyre.forward.mass;
    tyre.spin += clampAccumulated(tyre.brakeImpulse, stopCar * tyre.radius - tyre.spin * tyre.inertia, tyre.capBrake) *
                 tyre.spinPerImpulse;
  }
  const float slipSpeed = tyre.spin * tyre.radius - along;
  tyre.push(motion, clampAccumulated(tyre.forwardImpulse, slipSpeed * tyre.rollingMass, tyre.capForward), 0.0f);
  if (tyre.capBrake > 0.0f) tyre.brake();

  const float across = tyre.side.speed(motion);
  tyre.push(motion, 0.0f, clampAccumulated(tyre.sideImpulse, -across * tyre.side.mass, tyre.capSide));

  // Grip is shared between driving and cornering.
  if (tyre.capForward <= 0.0f || tyre.capSide <= 0.0f) return;
  const float ex = tyre.forwardImpulse / tyre.capForward;
  const float ey = tyre.sideImpulse / tyre.capSide;
  const float load = ex * ex + ey * ey;
  if (load <= 1.0f) return;
  const float scale = 1.0f / std::sqrt(load);
  tyre.ellipseLimited = true;
  const float forwardChange = tyre.forwardImpulse * scale - tyre.forwardImpulse;
  const float sideChange = tyre.sideImpulse * scale - tyre.sideImpulse;
  tyre.forwardImpulse += forwardChange;
  tyre.sideImpulse += sideChange;
  tyre.push(motion, forwardChange, sideChange);
}

void WheelSolver::finish(Tyre& tyre, const Motion& motion) const {
  Wheel& wheel = *tyre.wheel;
  wheel.spin_ = tyre.spin;
  wheel.rollAngle_ = std::fmod(wheel.rollAngle_ + tyre.spin * dt_, glm::two_pi<float>());
  if (!tyre.grounded) {
    wheel.slidingForward_ = wheel.slidingSideways_ = false;
    return;
  }
  btRigidBody& rb = body_->rigidBody();
  rb.applyImpulse(toBt(tyre.forward.direction * tyre.forwardImpulse + tyre.side.direction * tyre.sideImpulse),
                  toBt(tyre.point) - rb.getCenterOfMassPosition());

  const float along = tyre.forward.speed(motion);
  const float across = tyre.side.speed(motion);
  const float reference = std::max(std::abs(along), kSlipSpeedFloor);
  const bool slidesForward = tyre.ellipseLimited || std::abs(tyre.forwardImpulse) >= kSaturated * tyre.capForward;
  const bool slidesSideways = tyre.ellipseLimited || std::abs(tyre.sideImpulse) >= kSaturated * tyre.capSide;
  const WheelSettings& s = wheel.settings_;
  WheelContact& contact = *wheel.contact_;
  // While gripping, report the slip the curve would need for the force the tyre carries.
  contact.forwardSlip = slidesForward ? (tyre.spin * tyre.radius - along) / reference
                                      : gripSlip(tyre.forwardImpulse, tyre.peakForward, s.forwardFriction.extremumSlip);
  contact.sidewaysSlip = slidesSideways ? across / reference
                                        : -gripSlip(tyre.sideImpulse, tyre.peakSide, s.sidewaysFriction.extremumSlip);
  wheel.slidingForward_ = slidesForward;
  wheel.slidingSideways_ = slidesSideways;
}

float WheelSolver::gripSlip(float impulse, float peakForce, float extremumSlip) const {
  return peakForce > 0.0f ? impulse / (peakForce * dt_) * extremumSlip : 0.0f;
}

void WheelSolver::forgetGround(Wheel& wheel, const Shape& shape) {
  if (wheel.contact_ && wheel.contact_->shape == &shape) wheel.contact_.reset();
}

}  // namespace physics::sim
