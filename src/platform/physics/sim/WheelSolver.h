#pragma once
// Per-step work of a body's wheels: suspension rays and forces, then tyre and brake impulses
// solved together for all wheels so that they share the body's motion without overshoot.

#include <vector>

#include "platform/physics/sim/Types.h"

namespace physics::sim {

class Body;
class GroundPatch;
class Shape;
class Wheel;
class World;
struct Motion;
struct Tyre;

class WheelSolver {
 public:
  WheelSolver();
  ~WheelSolver();
  WheelSolver(const WheelSolver&) = delete;
  WheelSolver& operator=(const WheelSolver&) = delete;

  void update(Body& body, const World& world, float dt);
  static void forgetGround(Wheel& wheel, const Shape& shape);

 private:
  Tyre aim(Wheel& wheel, const Pose& origin) const;
  void suspend(Tyre& tyre, float sprungMass) const;
  void solve(Tyre& tyre, Motion& motion) const;
  void finish(Tyre& tyre, const Motion& motion) const;
  float gripSlip(float impulse, float peakForce, float extremumSlip) const;

  Body* body_ = nullptr;
  const World* world_ = nullptr;
  float dt_ = 0.0f;
  std::vector<Tyre> tyres_;  // reused from step to step
  GroundPatch* ground_ = nullptr;  // the body's
};

}  // namespace physics::sim
