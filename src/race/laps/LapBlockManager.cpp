/*
 * Switches the finish line's box collider on or off when a car enters this trigger, with `i`
 * choosing the direction. Both kinds look up the same line object by name and act on it through
 * switchLine.
 */
#include "race/laps/LapBlockManager.h"

#include "foundation/SceneObjectNames.h"
#include "platform/engine/Shown.h"
#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "race/laps/LapTrack.h"

namespace race {

void LapBlockManager::start() {
  if (engine::SceneObject* line = engine().find(foundation::objectNames::LapCollider)) LapCollider = *line;
  closeLine();
}

void LapBlockManager::onTriggerEnter(engine::Collider& other) {
  if (!laptrack::isRacingCar(other)) return;
  // In single player any racing car works the trigger; otherwise other players' cars must not open
  // or close this player's line.
  if (!laptrack::isSinglePlayer(engine()) && !laptrack::isLocalPlayersCar(other)) return;
  if (i == closing) closeLine();
  if (i == opening) openLine();
}

void LapBlockManager::closeLine() { switchLine(false); }

// The blocks stay hidden once opened.
void LapBlockManager::openLine() {
  switchLine(true);
  for (const engine::Ref<engine::SceneObject>& block : Block) engine::setShown(block, false);
}

void LapBlockManager::switchLine(bool on) {
  engine::SceneObject* line = LapCollider.get();
  // Only the collider is switched; the line's object stays active.
  if (auto* collider = line != nullptr ? line->getComponent<physics::BoxCollider>() : nullptr) collider->setEnabled(on);
}

}  // namespace race
