#pragma once
// The Bullet side of the world. Only simulation sources include this.

#include <array>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/sim/ContactTracker.h"
#include "platform/physics/sim/ShapeDispatcher.h"
#include "platform/physics/sim/WheelSolver.h"
#include "platform/physics/sim/World.h"

namespace physics::sim {

// What a Bullet collision object stands for: a body's compound, or one shape of its own.
enum ObjectKind : int { kBodyObject = 1, kShapeObject = 2 };

struct Endpoint {
  const Body* body = nullptr;
  const Shape* shape = nullptr;  // null for a body's compound
  bool trigger = false;
  bool solid = true;
  int layer = 0;
};

Endpoint endpointOf(const btCollisionObject& object);
// The shape a contact or ray hit on this object belongs to (null when the body has no solids).
Shape* shapeOf(const btCollisionObject& object, int part, int index);

class LayerMatrix {
 public:
  LayerMatrix() { masks_.fill(kAllLayers); }
  bool collide(int a, int b) const { return (masks_[bit(a)] >> bit(b)) & 1u; }
  void set(int a, int b, bool collide);

 private:
  static int bit(int layer) { return layer & (kLayerCount - 1); }
  std::array<LayerMask, kLayerCount> masks_;
};

// Decides which pairs the broadphase hands on: replaces Bullet's group and mask test.
class PairFilter : public btOverlapFilterCallback {
 public:
  explicit PairFilter(const LayerMatrix& layers) : layers_(layers) {}
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;

 private:
  const LayerMatrix& layers_;
};

struct WorldImpl {
  WorldImpl();
  ~WorldImpl();

  void addObject(btCollisionObject& object, bool isStatic);
  void removeObject(btCollisionObject& object);
  void refreshFiltering(btCollisionObject& object);
  void forgetShape(const Shape& shape);

  btDefaultCollisionConfiguration configuration;
  ShapeDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};
  LayerMatrix layers;
  PairFilter filter{layers};
  ContactTracker contacts;
  WheelSolver wheels;
  std::vector<std::unique_ptr<Body>> bodies;
  std::vector<std::unique_ptr<Shape>> staticShapes;
  std::uint64_t nextShapeId = 1;
  std::uint64_t staticChanges = 0;  // static shapes added, moved or removed
  bool filteringChanged = false;
};

}  // namespace physics::sim
