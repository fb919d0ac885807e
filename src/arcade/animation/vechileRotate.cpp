/*
 * A trigger entry raises the flag, update() turns the car while it is up, and a delayed call ends
 * the spin.
 */
#include "arcade/animation/vechileRotate.h"

#include "platform/engine/Collider.h"
#include "platform/engine/Transform.h"

namespace arcade {

void vechileRotate::awake() { Isrotate = false; }

void vechileRotate::onTriggerEnter(engine::Collider& other) {
  // Entries during a spin are ignored, so its end is scheduled only once.
  if (!other.compareTag("Player") || Isrotate) return;
  Isrotate = true;
  invoke("endSpin", [this] { endSpin(); }, spinSeconds);
}

void vechileRotate::update() {
  if (!Isrotate) return;
  // At 60 frames per second, two seconds make about 120 steps, or 600 degrees.
  if (engine::SceneObject* car = vechile.get()) car->transform().rotate({0.0f, 1.0f, 0.0f}, degreesPerFrame, engine::Space::Self);
}

void vechileRotate::endSpin() {
  Isrotate = false;
  sceneObject().setActive(false);
}

}  // namespace arcade
