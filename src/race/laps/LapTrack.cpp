/*
 * Answers the questions the lap triggers share: whether a collider is a racing car, whether it is
 * the local player's, and which mode is being played. The triggers test the tag first and then
 * combine the other two checks.
 */
#include "race/laps/LapTrack.h"

#include "foundation/PreferenceKeys.h"
#include "foundation/SceneObjectNames.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Ref.h"
#include "platform/rooms/views/NetworkViewComponent.h"

namespace race::laptrack {

bool isRacingCar(const engine::Collider& other) { return other.sceneObject().compareTag(foundation::tags::Collider); }

bool isLocalPlayersCar(const engine::Collider& other) {
  // The view is looked for on the collider's own object, not on its parents.
  const auto* view = other.sceneObject().getComponent<rooms::views::NetworkViewComponent>();
  return view != nullptr && view->isMine();
}

bool isSinglePlayer(engine::Engine& engine) {
  // Read from the preferences on each call, so a changed mode takes effect at the next trigger
  // entry.
  return engine.preferences().getString(foundation::keys::Singleplayer) == foundation::keys::singlePlayerMode;
}

engine::SceneObject* childOf(engine::Engine& engine, const char* name, int index) {
  engine::SceneObject* parent = engine.find(name);
  engine::Transform* child = parent != nullptr ? parent->transform().child(index) : nullptr;
  return child != nullptr ? &child->sceneObject() : nullptr;
}


}  // namespace race::laptrack
