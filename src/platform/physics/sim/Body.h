#pragma once
// A rigid body: dynamic (moved by forces and contacts) or kinematic (moved by the game).
// Its origin is the pose of the scene object that carries it; the centre of mass may sit elsewhere.

#include <memory>
#include <optional>
#include <vector>

#include "platform/physics/sim/Shape.h"
#include "platform/physics/sim/Types.h"
#include "platform/physics/sim/Wheel.h"

class btRigidBody;
class btCompoundShape;
class btCollisionShape;

namespace physics::sim {

class World;
class GroundPatch;

struct BodyDesc {
  Pose pose;
  float mass = 1.0f;
  bool kinematic = false;
  bool useGravity = true;
  float drag = 0.0f;
  float angularDrag = 0.05f;
  Constraints constraints = kConstraintNone;
  int layer = 0;
  void* userData = nullptr;
};

class Body {
 public:
  Body(const Body&) = delete;
  Body& operator=(const Body&) = delete;
  ~Body();

  Shape& addShape(const ShapeDesc& desc);  // desc.pose is relative to the body's origin
  void removeShape(Shape& shape);
  const std::vector<std::unique_ptr<Shape>>& shapes() const { return shapes_; }

  Wheel& addWheel(const WheelSettings& settings);
  void removeWheel(Wheel& wheel);
  const std::vector<std::unique_ptr<Wheel>>& wheels() const { return wheels_; }

  Pose pose() const;
  void teleport(const Pose& pose);  // jump there, keeping velocities
  // Kinematic: arrive at this pose at the end of the next step, pushing what is in the way.
  // Dynamic: the same as teleport.
  void moveTo(const Pose& pose);

  glm::vec3 velocity() const;
  void setVelocity(const glm::vec3& velocity);
  glm::vec3 angularVelocity() const;  // rad/s, world axes
  void setAngularVelocity(const glm::vec3& velocity);
  glm::vec3 pointVelocity(const glm::vec3& worldPoint) const;
  // The velocity a point had when the current step began (what contacts saw).
  glm::vec3 pointVelocityBeforeStep(const glm::vec3& worldPoint) const;

  void addForce(const glm::vec3& force, ForceMode mode);
  void addForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint, ForceMode mode);
  void addTorque(const glm::vec3& torque, ForceMode mode);

  float mass() const { return mass_; }
  void setMass(float mass);
  bool isKinematic() const { return kinematic_; }
  void setKinematic(bool kinematic);
  bool useGravity() const { return useGravity_; }
  void setUseGravity(bool useGravity);
  float drag() const { return drag_; }
  void setDrag(float drag) { drag_ = drag < 0.0f ? 0.0f : drag; }
  float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float drag) { angularDrag_ = drag < 0.0f ? 0.0f : drag; }
  Constraints constraints() const { return constraints_; }
  void setConstraints(Constraints constraints);

  // Relative to the origin. Until set, it follows the volumes of the solid shapes.
  glm::vec3 centerOfMass() const { return centerOfMass_; }
  void setCenterOfMass(const glm::vec3& local);
  void resetCenterOfMass();
  glm::vec3 worldCenterOfMass() const;

  int layer() const { return layer_; }
  void setLayer(int layer);
  void* userData() const { return userData_; }

  // For the simulation's own sources.
  btRigidBody& rigidBody() const { return *body_; }
  bool hasSolidShapes() const { return !solidChildren_.empty(); }
  // The solid shape behind a compound child (or the only shape when the body uses it directly);
  // a mesh part means a mesh shape reported triangles.
  Shape* solidShapeAt(int childIndex, bool meshPart) const;
  // What the wheels stood on lately, kept between steps (exists once the body has a wheel).
  GroundPatch& groundPatch() const { return *groundPatch_; }

 private:
  friend class World;
  friend class Shape;
  friend struct WorldImpl;
  Body(World& world, const BodyDesc& desc);

  void rebuildShape();
  void rebuildShape(const Pose& origin);
  void updateMassProperties();
  void applyDamping(float dt);
  void beginStep(float dt);
  void syncTriggers();
  void updateBounds();
  void applyConstraintFactors();
  glm::vec3 computedCenterOfMass() const;
  btCollisionShape* bodyShape() const;
  glm::vec3 inertiaDiagonal() const;

  World& world_;
  std::unique_ptr<btRigidBody> body_;
  std::unique_ptr<btCompoundShape> compound_;
  std::unique_ptr<btCollisionShape> placeholder_;  // stands in while there are no solid shapes
  std::vector<std::unique_ptr<Shape>> shapes_;
  std::vector<Shape*> solidChildren_;  // compound child order
  std::vector<std::unique_ptr<Wheel>> wheels_;
  std::unique_ptr<GroundPatch> groundPatch_;
  float mass_;
  bool kinematic_;
  bool useGravity_;
  float drag_;
  float angularDrag_;
  Constraints constraints_;
  int layer_;
  void* userData_;
  glm::vec3 centerOfMass_{0.0f};
  bool centerOfMassSet_ = false;
  std::optional<Pose> kinematicTarget_;
  glm::vec3 stepStartVelocity_{0.0f};
  glm::vec3 stepStartAngularVelocity_{0.0f};
};

}  // namespace physics::sim
