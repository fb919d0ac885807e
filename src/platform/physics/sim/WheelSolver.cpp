#include "platform/physics/sim/WheelSolver.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/mat3x3.hpp>

#include "platform/physics/sim/Body.h"
#include "platform/physics/sim/BulletMath.h"
#include "platform/physics/sim/World.h"
#include "platform/physics/sim/WorldImpl.h"

namespace physics::sim {
namespace {

constexpr int kIterations = 8;
constexpr float kSlipSpeedFloor = 1.0f;     // m/s: keeps slips bounded at walking pace
constexpr float kBumpStopStiffness = 5.0f;  // times the spring, past the end of the travel
constexpr float kSaturated = 0.999f;
constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};
constexpr glm::vec3 kForward{0.0f, 0.0f, 1.0f};


}  // namespace

// The body's motion over this step as the tyres see it: velocities with gravity and the
// forces already queued, changed by impulses exactly as Bullet will change the real body.
struct Motion {
  glm::vec3 linear;
  glm::vec3 angular;
  glm::vec3 centre;
  float invMass;
  glm::mat3 invInertia;
  glm::vec3 linearFactor;
  glm::vec3 angularFactor;

  glm::vec3 velocityAt(const glm::vec3& point) const { return linear + glm::cross(angular, point - centre); }
  void apply(const glm::vec3& impulse, const glm::vec3& point) {
    linear += impulse * linearFactor * invMass;
    angular += (invInertia * glm::cross(point - centre, impulse)) * angularFactor;
  }
  float inverseMassAlong(const glm::vec3& direction, const glm::vec3& point) const {
    const glm::vec3 arm = glm::cross(point - centre, direction);
    return invMass * glm::dot(direction, direction * linearFactor) +
           glm::dot((invInertia * arm) * angularFactor, arm);
  }
};

namespace {

Motion predictMotion(const btRigidBody& rb, float dt) {
  Motion m;
  m.invMass = rb.getInvMass();
  m.linearFactor = toGlm(rb.getLinearFactor());
  m.angularFactor = toGlm(rb.getAngularFactor());
  m.invInertia = toGlm(rb.getInvInertiaTensorWorld());
  m.centre = toGlm(rb.getCenterOfMassPosition());
  m.linear = toGlm(rb.getLinearVelocity()) + toGlm(rb.getGravity()) * m.linearFactor * dt +
             toGlm(rb.getTotalForce()) * m.invMass * dt;
  m.angular = toGlm(rb.getAngularVelocity()) + m.invInertia * toGlm(rb.getTotalTorque()) * dt;
  return m;
}

}  // namespace

struct Tyre {
  Wheel* wheel = nullptr;
  bool grounded = false;
  glm::vec3 point{0.0f};
  glm::vec3 forward{0.0f};
  glm::vec3 side{0.0f};
  glm::vec3 groundVelocity{0.0f};
  float radius = 0.0f;
  float inertia = 1.0f;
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
};

namespace {

void push(Tyre& tyre, Motion& motion, float forward, float side) {
  motion.apply(tyre.forward * forward + tyre.side * side, tyre.point);
  tyre.spin -= forward * tyre.radius / tyre.inertia;
}

float clampAccumulated(float& accumulated, float delta, float limit) {
  const float before = accumulated;
  accumulated = std::clamp(accumulated + delta, -limit, limit);
  return accumulated - before;
}

// Grip while gripping is the curve's peak; a tyre that slid last step only gets what the
// curve gives at that slip, until the slip falls back under the extremum.
float capacity(const FrictionCurve& curve, float normalForce, bool sliding, float lastSlip) {
  const float peak = curve.extremumValue * curve.stiffness * normalForce;
  if (!sliding || std::abs(lastSlip) <= curve.extremumSlip) return peak;
  return std::min(peak, curve.evaluate(lastSlip) * normalForce);
}

}  // namespace

WheelSolver::WheelSolver() = default;
WheelSolver::~WheelSolver() = default;

void WheelSolver::update(Body& body, const World& world, float dt) {
  body_ = &body;
  world_ = &world;
  dt_ = dt;
  const auto& wheels = body.wheels();
  const Pose origin = body.pose();
  const float sprungMass = body.mass() / static_cast<float>(wheels.size());
  tyres_.clear();
  for (const auto& wheel : wheels) tyres_.push_back(suspend(*wheel, origin, sprungMass));
  Motion motion = predictMotion(body.rigidBody(), dt);
  for (Tyre& tyre : tyres_) driveAxle(tyre);
  for (int i = 0; i < kIterations; ++i) {
    for (Tyre& tyre : tyres_) solve(tyre, motion);
  }
  for (Tyre& tyre : tyres_) finish(tyre, motion);
}

Tyre WheelSolver::suspend(Wheel& wheel, const Pose& origin, float sprungMass) {
    const WheelSettings& s = wheel.settings_;
    Tyre tyre;
    tyre.wheel = &wheel;
    tyre.radius = std::max(s.radius, 0.01f);
    tyre.inertia = std::max(0.5f * s.mass * tyre.radius * tyre.radius, 1e-3f);
    tyre.spin = wheel.spin_;
    tyre.capBrake = wheel.brakeTorque_ * dt_;

    const Pose mount = compose(origin, s.mount);
    const glm::vec3 up = mount.rotation * kUp;
    const float travel = std::max(s.suspensionDistance, 0.0f);
    RayQuery query;
    query.origin = mount.position;
    query.direction = -up;
    query.maxDistance = travel + tyre.radius;
    query.mask = s.groundMask;
    query.hitTriggers = false;
    query.ignoreBody = body_;
    const std::optional<RayHit> hit = world_->raycast(query);
    const float lastForwardSlip = wheel.contact_ ? wheel.contact_->forwardSlip : 0.0f;
    const float lastSideSlip = wheel.contact_ ? wheel.contact_->sidewaysSlip : 0.0f;
    if (!hit) {
      wheel.contact_.reset();
      wheel.compression_ = 0.0f;
      return tyre;
    }

    const Body* ground = hit->shape->body();
    tyre.groundVelocity = ground ? ground->pointVelocity(hit->point) : glm::vec3(0.0f);
    const float compression = query.maxDistance - hit->distance;
    const float closing = -glm::dot(body_->pointVelocity(hit->point) - tyre.groundVelocity, up);
    // Carrying its share of the weight at the target position, whatever the spring rate.
    float force = sprungMass * glm::length(world_->gravity()) +
                  s.suspension.spring * (compression - s.suspension.targetPosition * travel) +
                  s.suspension.damper * closing;
    if (compression > travel) force += kBumpStopStiffness * s.suspension.spring * (compression - travel);
    force = std::max(force, 0.0f);

    tyre.point = hit->point + up * s.forceAppPointDistance;
    // The ground pushes back along its normal; along the tilted suspension axis a resting car
    // would be nudged sideways by its own weight.
    const glm::vec3 impulse = hit->normal * (force * dt_);
    btRigidBody& rb = body_->rigidBody();
    rb.applyImpulse(toBt(impulse), toBt(tyre.point) - rb.getCenterOfMassPosition());
    if (ground && !ground->isKinematic()) {
      btRigidBody& other = ground->rigidBody();
      other.applyImpulse(toBt(-impulse), toBt(hit->point) - other.getCenterOfMassPosition());
    }

    const glm::quat steer = glm::angleAxis(glm::radians(wheel.steerAngle_), kUp);
    const glm::vec3 heading = mount.rotation * steer * kForward;
    glm::vec3 forward = heading - hit->normal * glm::dot(heading, hit->normal);
    if (glm::dot(forward, forward) < 1e-8f) forward = glm::cross(mount.rotation * steer * glm::vec3(1, 0, 0), hit->normal);
    tyre.forward = glm::normalize(forward);
    tyre.side = glm::cross(hit->normal, tyre.forward);
    tyre.grounded = true;
    tyre.peakForward = s.forwardFriction.extremumValue * s.forwardFriction.stiffness * force;
    tyre.peakSide = s.sidewaysFriction.extremumValue * s.sidewaysFriction.stiffness * force;
    tyre.capForward = capacity(s.forwardFriction, force, wheel.slidingForward_, lastForwardSlip) * dt_;
    tyre.capSide = capacity(s.sidewaysFriction, force, wheel.slidingSideways_, lastSideSlip) * dt_;

    wheel.compression_ = std::min(compression, travel);
    wheel.contact_ = WheelContact{hit->shape, hit->point, hit->normal, tyre.forward, tyre.side, force, 0.0f, 0.0f};
    return tyre;
  }

void WheelSolver::driveAxle(Tyre& tyre) const {
    const Wheel& wheel = *tyre.wheel;
    tyre.spin += wheel.motorTorque_ * dt_ / tyre.inertia;
    tyre.spin /= 1.0f + wheel.settings_.dampingRate * dt_ / tyre.inertia;
  }

void WheelSolver::solve(Tyre& tyre, Motion& motion) const {
  if (!tyre.grounded) {
    if (tyre.capBrake > 0.0f) brake(tyre);
    return;
  }
  const float carMass = motion.inverseMassAlong(tyre.forward, tyre.point);
  const float along = glm::dot(motion.velocityAt(tyre.point) - tyre.groundVelocity, tyre.forward);
  float forward = 0.0f;
  if (tyre.capBrake > 0.0f) {
    // A braked wheel and the car are solved as one: the impulse that stops both at once, as far
    // as the brake holds; a lighter wheel alone would take many rounds to pass it to the car.
    const float stopCar = -along / carMass;
    const float heldBrake = clampAccumulated(tyre.brakeImpulse, stopCar * tyre.radius - tyre.spin * tyre.inertia,
                                             tyre.capBrake);
    tyre.spin += heldBrake / tyre.inertia;
  }
  const float slipSpeed = tyre.spin * tyre.radius - along;
  forward = clampAccumulated(tyre.forwardImpulse, slipSpeed / (tyre.radius * tyre.radius / tyre.inertia + carMass),
                             tyre.capForward);
  push(tyre, motion, forward, 0.0f);
  if (tyre.capBrake > 0.0f) brake(tyre);

  const float sideSpeed = glm::dot(motion.velocityAt(tyre.point) - tyre.groundVelocity, tyre.side);
  const float side = clampAccumulated(tyre.sideImpulse, -sideSpeed / motion.inverseMassAlong(tyre.side, tyre.point), tyre.capSide);
  push(tyre, motion, 0.0f, side);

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
    push(tyre, motion, forwardChange, sideChange);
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
    rb.applyImpulse(toBt(tyre.forward * tyre.forwardImpulse + tyre.side * tyre.sideImpulse),
                    toBt(tyre.point) - rb.getCenterOfMassPosition());

    const glm::vec3 relative = motion.velocityAt(tyre.point) - tyre.groundVelocity;
    const float along = glm::dot(relative, tyre.forward);
    const float across = glm::dot(relative, tyre.side);
    const float reference = std::max(std::abs(along), kSlipSpeedFloor);
    const bool slidesForward = tyre.ellipseLimited || std::abs(tyre.forwardImpulse) >= kSaturated * tyre.capForward;
    const bool slidesSideways = tyre.ellipseLimited || std::abs(tyre.sideImpulse) >= kSaturated * tyre.capSide;
    const WheelSettings& s = wheel.settings_;
    WheelContact& contact = *wheel.contact_;
    // While gripping, report the slip the curve would need for the force it carries.
    contact.forwardSlip = slidesForward ? (tyre.spin * tyre.radius - along) / reference
                                        : gripSlip(tyre.forwardImpulse, tyre.peakForward, s.forwardFriction.extremumSlip);
    contact.sidewaysSlip = slidesSideways ? across / reference : -gripSlip(tyre.sideImpulse, tyre.peakSide, s.sidewaysFriction.extremumSlip);
    wheel.slidingForward_ = slidesForward;
    wheel.slidingSideways_ = slidesSideways;
  }

void WheelSolver::brake(Tyre& tyre) const {
  tyre.spin += clampAccumulated(tyre.brakeImpulse, -tyre.spin * tyre.inertia, tyre.capBrake) / tyre.inertia;
}

float WheelSolver::gripSlip(float impulse, float peakForce, float extremumSlip) const {
  return peakForce > 0.0f ? impulse / (peakForce * dt_) * extremumSlip : 0.0f;
}

void WheelSolver::forgetGround(Wheel& wheel, const Shape& shape) {
  if (wheel.contact_ && wheel.contact_->shape == &shape) wheel.contact_.reset();
}

}  // namespace physics::sim
