/*
 * Trigger entries raise OilBool and start a timer, update() turns the remembered car while the
 * flag is up, and the timer lowers it. Timers are not cancelled, so when entries overlap the first
 * timer to run out ends the spin.
 */
#include "arcade/pickups/OilSpillManager.h"

#include "foundation/SceneObjectNames.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Engine.h"

namespace arcade {

void OilSpillManager::awake() { engine().destroy(sceneObject(), lifeSeconds); }

void OilSpillManager::onTriggerEnter(engine::Collider& other) {
  if (other.sceneObject().compareTag(foundation::tags::Collider)) collideVechile = other.sceneObject().ref();
  // Anything that enters starts a timer; only a remembered car is spun.
  OilBool = true;
  startRoutine(spinTimer());
}

void OilSpillManager::update() {
  engine::SceneObject* car = collideVechile.get();
  if (!OilBool || car == nullptr) return;
  // These are quaternion parts, not angles: a car yawed 90 degrees has y near 0.707 and gets a y
  // step of about 35, while one with no rotation gets none.
  const glm::quat heading = car->transform().localRotation();
  car->transform().rotate({heading.x, yawFactor * heading.y, heading.z}, engine::Space::Self);
}

engine::Routine OilSpillManager::spinTimer() {
  co_await engine::WaitForSeconds{spinSeconds};
  OilBool = false;
  co_await engine::WaitForSeconds{lifeSeconds};
  sceneObject().setActive(false);
  OilBool = false;
}

}  // namespace arcade
