/*
 * Acts on the power reel without keeping a pointer to it: the steps that touch the panel look it
 * up by name on each call and return quietly when it is not found. release needs no panel, as it
 * only clears a static flag of Slots.
 */
#include "arcade/weapons/PowerReelSteps.h"

#include "arcade/pickups/Slots.h"
#include "foundation/SceneObjectNames.h"
#include "platform/engine/Engine.h"

namespace arcade::powerreel {
namespace {

constexpr int inUseChild = 1;

engine::SceneObject* reel(engine::Engine& engine) { return engine.find(foundation::objectNames::PowerReel); }

}  // namespace

void stop(engine::Engine& engine) {
  engine::SceneObject* shown = reel(engine);
  if (shown == nullptr) return;
  if (Slots* machine = shown->getComponent<Slots>()) machine->setEnabled(false);
}

void showInUse(engine::Engine& engine, bool shown) {
  engine::SceneObject* panel = reel(engine);
  if (panel == nullptr) return;
  if (engine::Transform* sign = panel->transform().child(inUseChild)) sign->sceneObject().setActive(shown);
}

// Has to come after the other panel steps: a hidden reel is no longer found by name, so a later
// showInUse could not take the sign down.
void hide(engine::Engine& engine) {
  if (engine::SceneObject* shown = reel(engine)) shown->setActive(false);
}

void release() { Slots::startSpin = false; }

}  // namespace arcade::powerreel
