#include "content/city-race/arcade/PrizeBoxRespawn.h"

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"

namespace cityrace {

void PrizeBoxRespawn::start() {
  if (engine::SceneObject* shown = box.get()) restPosition_ = shown->transform().localPosition();
}

void PrizeBoxRespawn::update() {
  engine::SceneObject* shown = box.get();
  if (shown == nullptr || shown->activeSelf()) {
    hiddenFor_ = 0.0f;
    return;
  }
  hiddenFor_ += engine().time().deltaTime();
  if (hiddenFor_ < seconds) return;
  // Taking the box lifted it; it comes back where it turned before.
  shown->transform().setLocalPosition(restPosition_);
  shown->setActive(true);
  hiddenFor_ = 0.0f;
}

}  // namespace cityrace
