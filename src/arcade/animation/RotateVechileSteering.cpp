/*
 * Turns the vehicle a little each frame while the flag shared by zones of this kind is up.
 */
#include "arcade/animation/RotateVechileSteering.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace arcade {

// The flag is static and outlives the zones, so a raised one would carry over to the next scene.
void RotateVechileSteering::awake() { SteeringRotate = false; }

void RotateVechileSteering::update() {
  if (!SteeringRotate) return;
  engine::SceneObject* car = vehicle.get();
  if (car == nullptr) return;
  car->transform().rotate(-transform().up(), smoth * engine().time().deltaTime(), engine::Space::Self);
}

}  // namespace arcade
