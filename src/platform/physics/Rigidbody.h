#pragma once
// A rigid body on a scene object: the physics world moves the object (dynamic) or follows it
// (kinematic). Colliders on the object and its children form its shape; wheels below it drive it.
// Values set while the object is inactive are kept and used when it wakes.

#include <optional>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/engine/Component.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/sim/Body.h"

namespace physics {

class PhysicsWorld;

class Rigidbody : public engine::Component {
 public:
  Rigidbody() = default;

  float mass() const { return settings_.mass; }
  void setMass(float mass);
  bool isKinematic() const { return settings_.kinematic; }
  void setKinematic(bool kinematic);
  bool useGravity() const { return settings_.useGravity; }
  void setUseGravity(bool useGravity);
  float drag() const { return settings_.drag; }
  void setDrag(float drag);
  float angularDrag() const { return settings_.angularDrag; }
  void setAngularDrag(float drag);
  Constraints constraints() const { return settings_.constraints; }
  void setConstraints(Constraints constraints);
  // Relative to the object; until set it follows the colliders' volumes.
  glm::vec3 centerOfMass() const;
  void setCenterOfMass(glm::vec3 local);
  void resetCenterOfMass();
  glm::vec3 worldCenterOfMass() const;

  glm::vec3 velocity() const;
  void setVelocity(glm::vec3 velocity);
  glm::vec3 angularVelocity() const;  // rad/s
  void setAngularVelocity(glm::vec3 velocity);
  glm::vec3 getPointVelocity(glm::vec3 worldPoint) const;

  glm::vec3 position() const;
  glm::quat rotation() const;
  // Kinematic: glide there during the next step, pushing what is in the way. Dynamic: jump there.
  void movePosition(glm::vec3 position);
  void moveRotation(glm::quat rotation);

  void addForce(glm::vec3 force, ForceMode mode = ForceMode::Force);
  void addRelativeForce(glm::vec3 localForce, ForceMode mode = ForceMode::Force);
  void addForceAtPosition(glm::vec3 force, glm::vec3 worldPoint, ForceMode mode = ForceMode::Force);
  void addTorque(glm::vec3 torque, ForceMode mode = ForceMode::Force);
  void addRelativeTorque(glm::vec3 localTorque, ForceMode mode = ForceMode::Force);

  void onEnable() override;
  void onDisable() override;

  // The simulation body while the object is live in a world.
  sim::Body* body() const { return link_.value.body; }

 private:
  friend class PhysicsWorld;

  struct Link {
    PhysicsWorld* world = nullptr;
    sim::Body* body = nullptr;
    sim::Pose synced;  // the object's pose as last written or read
    std::optional<glm::vec3> movePosition;
    std::optional<glm::quat> moveRotation;
  };

  sim::BodyDesc settings_;
  glm::vec3 velocity_{0.0f};  // kept while there is no body
  glm::vec3 angularVelocity_{0.0f};
  std::optional<glm::vec3> centerOfMass_;
  NotCopied<Link> link_;
};

}  // namespace physics
