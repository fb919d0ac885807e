// Contact and pointer calls delivered by the physics and UI layers.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Lifecycle.h"
#include "platform/engine/PointerEvent.h"

namespace engine {

using detail::Lifecycle;

void deliverTriggerEnter(GameObject& target, Collider& other) {
  Lifecycle::forEachActiveBehaviour(target, [&](Behaviour& b) { b.onTriggerEnter(other); });
}

void deliverTriggerStay(GameObject& target, Collider& other) {
  Lifecycle::forEachActiveBehaviour(target, [&](Behaviour& b) { b.onTriggerStay(other); });
}

void deliverTriggerExit(GameObject& target, Collider& other) {
  Lifecycle::forEachActiveBehaviour(target, [&](Behaviour& b) { b.onTriggerExit(other); });
}

void deliverCollisionEnter(GameObject& target, const Collision& collision) {
  Lifecycle::forEachActiveBehaviour(target, [&](Behaviour& b) { b.onCollisionEnter(collision); });
}

void deliverPointerDown(GameObject& target, const PointerEvent& event) {
  Lifecycle::forEachActiveBehaviour(target, [&](Behaviour& b) { b.onPointerDown(event); });
}

void deliverPointerUp(GameObject& target, const PointerEvent& event) {
  Lifecycle::forEachActiveBehaviour(target, [&](Behaviour& b) { b.onPointerUp(event); });
}

void deliverDrag(GameObject& target, const PointerEvent& event) {
  Lifecycle::forEachActiveBehaviour(target, [&](Behaviour& b) { b.onDrag(event); });
}

void deliverPointerClick(GameObject& target, const PointerEvent& event) {
  Lifecycle::forEachActiveBehaviour(target, [&](Behaviour& b) { b.onPointerClick(event); });
}

}  // namespace engine
