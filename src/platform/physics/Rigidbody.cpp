/*
 * Fronts a simulation body that exists only while the component is attached to a world. Settings
 * are kept here and also passed to the live body, so the world can build a new body from them when
 * the component is enabled. Velocities and poses are read from the body when there is one, since
 * the simulation changes them, and from the stored value or the transform otherwise.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/engine/Transform.h"
#include "platform/physics/PhysicsWorld.h"

namespace physics {

namespace {

// Keeps the value for a body made later and hands it to the live body, if there is one.
template <class T>
void keepAndApply(T& kept, T value, sim::Body* body, void (sim::Body::*apply)(T)) {
  // Stored in either case, because the getters read the kept value and a later attach builds from
  // it.
  kept = value;
  if (body) (body->*apply)(value);
}

}  // namespace

void Rigidbody::setMass(float mass) { keepAndApply(settings_.mass, mass, body(), &sim::Body::setMass); }
void Rigidbody::setKinematic(bool kinematic) {
  keepAndApply(settings_.kinematic, kinematic, body(), &sim::Body::setKinematic);
}
void Rigidbody::setUseGravity(bool useGravity) {
  keepAndApply(settings_.useGravity, useGravity, body(), &sim::Body::setUseGravity);
}
void Rigidbody::setDrag(float drag) { keepAndApply(settings_.drag, drag, body(), &sim::Body::setDrag); }
void Rigidbody::setAngularDrag(float drag) { keepAndApply(settings_.angularDrag, drag, body(), &sim::Body::setAngularDrag); }
void Rigidbody::setConstraints(Constraints constraints) {
  keepAndApply(settings_.constraints, constraints, body(), &sim::Body::setConstraints);
}

glm::vec3 Rigidbody::centerOfMass() const {
  // The live body answers first, as it may have worked out a centre that was never set here; with
  // neither, the object's origin is given.
  if (body()) return body()->centerOfMass();
  return centerOfMass_.value_or(glm::vec3(0.0f));
}

void Rigidbody::setCenterOfMass(glm::vec3 local) {
  centerOfMass_ = local;
  if (body()) body()->setCenterOfMass(local);
}

void Rigidbody::resetCenterOfMass() {
  // Forgetting the stored value matters too, or the next attach would set it again.
  centerOfMass_.reset();
  if (body()) body()->resetCenterOfMass();
}

glm::vec3 Rigidbody::worldCenterOfMass() const {
  return body() ? body()->worldCenterOfMass() : transform().transformPoint(centerOfMass());
}

glm::vec3 Rigidbody::velocity() const { return body() ? body()->velocity() : velocity_; }

void Rigidbody::setVelocity(glm::vec3 velocity) {
  // This copy holds what was last set, not what the simulation has made of it since; it serves
  // while there is no body and as the starting value on attach.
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

// Only noted here and applied by the world at its next step, so `position` still gives the old
// place until then and a second call replaces the first.
void Rigidbody::movePosition(glm::vec3 position) { link_.value.movePosition = position; }
// Normalized because a quaternion of another length is not a pure rotation.
void Rigidbody::moveRotation(glm::quat rotation) { link_.value.moveRotation = glm::normalize(rotation); }

void Rigidbody::addForce(glm::vec3 force, ForceMode mode) {
  // Unlike settings, forces are not kept: without a body the call has no effect.
  if (body()) body()->addForce(force, mode);
}

// Turned from the object's axes to the world's by the current rotation; at a quarter turn about y,
// a push along local z acts along world x.
void Rigidbody::addRelativeForce(glm::vec3 localForce, ForceMode mode) { addForce(rotation() * localForce, mode); }

void Rigidbody::addForceAtPosition(glm::vec3 force, glm::vec3 worldPoint, ForceMode mode) {
  if (body()) body()->addForceAtPosition(force, worldPoint, mode);
}

void Rigidbody::addTorque(glm::vec3 torque, ForceMode mode) {
  if (body()) body()->addTorque(torque, mode);
}

void Rigidbody::addRelativeTorque(glm::vec3 localTorque, ForceMode mode) { addTorque(rotation() * localTorque, mode); }

void Rigidbody::onEnable() {
  // Without a world nothing happens yet; one created later attaches the enabled bodies itself.
  if (PhysicsWorld* world = PhysicsWorld::of(engine())) world->attach(*this);
}

void Rigidbody::onDisable() {
  // Goes to the world that holds the link, and does nothing if that world was destroyed first and
  // cleared it.
  if (link_.value.world) link_.value.world->detach(*this);
}

}  // namespace physics
