/*
 * Turns the stored city and track into a scene index and starts the loading routine for it. OnInit
 * does the work when it is called; start only publishes the instance.
 */
#include "multiplayer/lobby/SceneManager_.h"

#include "foundation/LoadingRoutine.h"
#include "foundation/PreferenceKeys.h"
#include "foundation/SceneCatalogue.h"
#include "multiplayer/lobby/RaceChoiceLog.h"
#include "platform/engine/Engine.h"

namespace multiplayer {

void SceneManager_::start() { Instance = *this; }

void SceneManager_::OnInit() {
  engine::Engine& engine = sceneObject().engine();
  // The panel is shown before the lookup, so the failure path below has to hide it again.
  if (loadingPanel) loadingPanel->setActive(true);
  IndexCity = engine.preferences().getInt(foundation::keys::IndexCity);
  Count = engine.preferences().getInt(foundation::keys::Count);
  logRaceChoice(engine.log(), IndexCity, Count);
  const std::optional<int> index = foundation::singlePlayerRaceIndex(IndexCity, Count);
  if (!index) {
    engine.log().error("no single-player race scene for city " + std::to_string(IndexCity) + " and track " +
                       std::to_string(Count));
    if (loadingPanel) loadingPanel->setActive(false);
    return;
  }
  // LevelIndex changes only after a successful lookup; a failed one keeps the earlier value.
  LevelIndex = *index;
  startRoutine(foundation::LoadingRoutine(engine, {loadingPanel, loadingFill, loadingText}, LevelIndex,
                                          foundation::PercentForm::Whole));
}

}  // namespace multiplayer
