#include "platform/physics/Rigidbody.h"

#include "platform/engine/Transform.h"
#include "platform/physics/PhysicsWorld.h"

namespace physics {

void Rigidbody::setMass(float mass) {
  if (body()) body()->setMass(mass);
  settings_.mass = body() ? body()->mass() : mass;
}

void Rigidbody::setKinematic(bool kinematic) {
  settings_.kinematic = kinematic;
  if (body()) body()->setKinematic(kinematic);
}

void Rigidbody::setUseGravity(bool useGravity) {
  settings_.useGravity = useGravity;
  if (body()) body()->setUseGravity(useGravity);
}

void Rigidbody::setDrag(float drag) {
  settings_.drag = drag;
  if (body()) body()->setDrag(drag);
}

void Rigidbody::setAngularDrag(float drag) {
  settings_.angularDrag = drag;
  if (body()) body()->setAngularDrag(drag);
}

void Rigidbody::setConstraints(Constraints constraints) {
  settings_.constraints = constraints;
  if (body()) body()->setConstraints(constraints);
}

glm::vec3 Rigidbody::centerOfMass() const {
  if (body()) return body()->centerOfMass();
  return centerOfMass_.value_or(glm::vec3(0.0f));
}

void Rigidbody::setCenterOfMass(glm::vec3 local) {
  centerOfMass_ = local;
  if (body()) body()->setCenterOfMass(local);
}

void Rigidbody::resetCenterOfMass() {
  centerOfMass_.reset();
  if (body()) body()->resetCenterOfMass();
}

glm::vec3 Rigidbody::worldCenterOfMass() const {
  return body() ? body()->worldCenterOfMass() : transform().transformPoint(centerOfMass());
}

glm::vec3 Rigidbody::velocity() const { return body() ? body()->velocity() : velocity_; }

void Rigidbody::setVelocity(glm::vec3 velocity) {
  velocity_ = velocity;
  if (body()) body()->setVelocity(velocity);
}

glm::vec3 Rigidbody::angularVelocity() const { return body() ? body()->angularVelocity() : angularVelocity_; }

void Rigidbody::setAngularVelocity(glm::vec3 velocity) {
  angularVelocity_ = velocity;
  if (body()) body()->setAngularVelocity(velocity);
}

glm::vec3 Rigidbody::getPointVelocity(glm::vec3 worldPoint) const {
  return body() ? body()->pointVelocity(worldPoint) : velocity_;
}

glm::vec3 Rigidbody::position() const { return body() ? body()->pose().position : transform().position(); }
glm::quat Rigidbody::rotation() const { return body() ? body()->pose().rotation : transform().rotation(); }

void Rigidbody::movePosition(glm::vec3 position) { link_.value.movePosition = position; }
void Rigidbody::moveRotation(glm::quat rotation) { link_.value.moveRotation = glm::normalize(rotation); }

void Rigidbody::addForce(glm::vec3 force, ForceMode mode) {
  if (body()) body()->addForce(force, mode);
}

void Rigidbody::addRelativeForce(glm::vec3 localForce, ForceMode mode) { addForce(rotation() * localForce, mode); }

void Rigidbody::addForceAtPosition(glm::vec3 force, glm::vec3 worldPoint, ForceMode mode) {
  if (body()) body()->addForceAtPosition(force, worldPoint, mode);
}

void Rigidbody::addTorque(glm::vec3 torque, ForceMode mode) {
  if (body()) body()->addTorque(torque, mode);
}

void Rigidbody::addRelativeTorque(glm::vec3 localTorque, ForceMode mode) { addTorque(rotation() * localTorque, mode); }

void Rigidbody::onEnable() {
  if (PhysicsWorld* world = PhysicsWorld::of(engine())) world->attach(*this);
}

void Rigidbody::onDisable() {
  if (link_.value.world) link_.value.world->detach(*this);
}

}  // namespace physics
