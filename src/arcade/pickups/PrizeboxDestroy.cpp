/*
 * A tagged car collider entering the trigger opens the reel panel, sounds the pick-up and lifts
 * the parent box, which a routine hides after a short wait.
 */
#include "arcade/pickups/PrizeboxDestroy.h"

#include "arcade/pickups/Slots.h"
#include "foundation/EffectSounds.h"
#include "foundation/SceneObjectNames.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Engine.h"

namespace arcade {

void PrizeboxDestroy::onTriggerEnter(engine::Collider& other) {
  if (!other.sceneObject().compareTag(foundation::tags::Collider)) return;
  if (engine::SceneObject* panel = PowerReel.get()) {
    panel->setActive(true);
    // Slots starts a spin while its shared startSpin latch is down, so enabling it during an
    // unreleased spin starts no second one.
    if (Slots* machine = panel->getComponent<Slots>()) machine->setEnabled(true);
  }
  foundation::playEffect(engine(), foundation::Effect::PrizeBox, transform().position());
  engine::Transform* box = transform().parent();
  if (box == nullptr) return;
  box->translate({0.0f, riseOnTake, 0.0f}, engine::Space::World);
  startRoutine(hide(box->sceneObject().ref()));
}

engine::Routine PrizeboxDestroy::hide(engine::Ref<engine::SceneObject> box) {
  co_await engine::WaitForSeconds{secondsToHide};
  if (engine::SceneObject* present = box.get()) present->setActive(false);
}

}  // namespace arcade
