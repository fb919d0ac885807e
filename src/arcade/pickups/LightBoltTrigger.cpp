#include "arcade/pickups/LightBoltTrigger.h"

#include "foundation/SceneObjectNames.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Engine.h"
#include "platform/engine/media/Animator.h"

namespace arcade {
namespace {

// The animator on the root of the car whose collider this is: the collider's grandparent.
engine::Animator* carAnimator(const engine::SceneObject& collider) {
  const engine::Transform* colliders = collider.transform().parent();
  const engine::Transform* root = colliders != nullptr ? colliders->parent() : nullptr;
  return root != nullptr ? root->sceneObject().getComponent<engine::Animator>() : nullptr;
}

}  // namespace

void LightBoltTrigger::onTriggerEnter(engine::Collider& other) {
  const engine::Transform* parent = other.transform().parent();
  if (parent == nullptr || parent->sceneObject().name() != foundation::objectNames::Colliders) return;
  colVechile = other.sceneObject().ref();
  if (engine::Animator* animator = carAnimator(other.sceneObject())) animator->setEnabled(true);
  startRoutine(release());
}

// Switches off the car touched last, which is not always the one that started this wait.
engine::Routine LightBoltTrigger::release() {
  co_await engine::WaitForSeconds{struckSeconds};
  if (engine::SceneObject* car = colVechile.get()) {
    if (engine::Animator* animator = carAnimator(*car)) animator->setEnabled(false);
  }
}

}  // namespace arcade
