// Contact and pointer calls delivered by the physics and UI layers.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Lifecycle.h"
#include "platform/engine/PointerEvent.h"

namespace engine {

using detail::Lifecycle;

// The collider is passed by reference straight through to the behaviours, so it must stay alive
// until delivery returns.
void deliverTriggerEnter(SceneObject& target, Collider& other) {
  Lifecycle::forEachActiveBehaviour(target, [&](Behaviour& b) { b.onTriggerEnter(other); });
}

void deliverTriggerStay(SceneObject& target, Collider& other) {
  Lifecycle::forEachActiveBehaviour(target, [&](Behaviour& b) { b.onTriggerStay(other); });
}

// A behaviour that is disabled by now is passed over, so an enter call is not guaranteed a
// matching exit.
void deliverTriggerExit(SceneObject& target, Collider& other) {
  Lifecycle::forEachActiveBehaviour(target, [&](Behaviour& b) { b.onTriggerExit(other); });
}

// The collision describes the other side, so telling both objects takes two deliveries with
// separately filled data.
void deliverCollisionEnter(SceneObject& target, const Collision& collision) {
  Lifecycle::forEachActiveBehaviour(target, [&](Behaviour& b) { b.onCollisionEnter(collision); });
}

// The event goes to the behaviours of the target itself; a caller that wants a parent to react
// must deliver there too.
void deliverPointerDown(SceneObject& target, const PointerEvent& event) {
  Lifecycle::forEachActiveBehaviour(target, [&](Behaviour& b) { b.onPointerDown(event); });
}

void deliverPointerUp(SceneObject& target, const PointerEvent& event) {
  Lifecycle::forEachActiveBehaviour(target, [&](Behaviour& b) { b.onPointerUp(event); });
}

void deliverDrag(SceneObject& target, const PointerEvent& event) {
  Lifecycle::forEachActiveBehaviour(target, [&](Behaviour& b) { b.onDrag(event); });
}

// Nothing here derives a click from a down and an up; the caller decides when one happened.
void deliverPointerClick(SceneObject& target, const PointerEvent& event) {
  Lifecycle::forEachActiveBehaviour(target, [&](Behaviour& b) { b.onPointerClick(event); });
}

}  // namespace engine
