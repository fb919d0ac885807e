/*
 * Sets its removal once on waking and moves by elapsed time each frame.
 */
#include "arcade/animation/CharacterMovement.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace arcade {

void CharacterMovement::awake() { engine().destroy(sceneObject(), Delay); }

void CharacterMovement::update() {
  engine::Transform& placed = transform();
  // At 10 units per second, a 0.02 s frame adds 0.2 to local z.
  placed.setLocalPosition(placed.localPosition() + glm::vec3(0.0f, 0.0f, 1.0f) * engine().time().deltaTime() * _speed);
}

}  // namespace arcade
