/*
 * Splits a drag between callbacks: drag events raise a flag, the per-frame update lowers it on
 * button release, and the fixed step applies torque while it is up.
 */
#include "race/scenery/Rotater.h"

#include <glm/gtc/constants.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/physics/Rigidbody.h"

namespace race {

void Rotater::awake() { body_ = getComponent<physics::Rigidbody>(); }

void Rotater::onDrag(const engine::PointerEvent& /*event*/) { dragging = true; }

void Rotater::update() {
  if (engine().input().getMouseButtonUp(0)) dragging = false;
}

void Rotater::fixedUpdate() {
  physics::Rigidbody* body = body_.get();
  if (!dragging || body == nullptr) return;
  // An axis reading of 1 at the default speed of 100 gives 100 * pi / 180, about 1.745.
  const float turn = engine().input().getAxis("Mouse X") * rotationSpeed * glm::pi<float>() / 180.0f;
  body->addTorque(glm::vec3(0.0f, -1.0f, 0.0f) * turn);
}

}  // namespace race
