/*
 * Turns the stored city and track into a race scene and starts the loading routine for it. OnInit
 * reads both preferences afresh at each call, looks the pair up by build index and by name, and
 * stops with an error line only when both lookups come back empty.
 */
#include "multiplayer/lobby/SceneManager_.h"

#include <string>
#include <variant>

#include "foundation/LoadingRoutine.h"
#include "foundation/PreferenceKeys.h"
#include "foundation/SceneCatalogue.h"
#include "multiplayer/lobby/RaceChoiceLog.h"
#include "platform/engine/Engine.h"

namespace multiplayer {

void SceneManager_::start() { Instance = *this; }

void SceneManager_::OnInit() {
  engine::Engine& engine = sceneObject().engine();
  if (loadingPanel) loadingPanel->setActive(true);
  IndexCity = engine.preferences().getInt(foundation::keys::IndexCity);
  Count = engine.preferences().getInt(foundation::keys::Count);
  logRaceChoice(engine.log(), IndexCity, Count);
  // Baltimore's seventh and eighth tracks have no build index of their own: they load by name.
  const std::optional<int> index = foundation::singlePlayerRaceIndex(IndexCity, Count);
  const std::optional<std::string_view> name = foundation::multiplayerRaceScene(IndexCity, Count);
  if (!index && !name) {
    engine.log().error("no single-player race scene for city " + std::to_string(IndexCity) + " and track " +
                       std::to_string(Count));
    if (loadingPanel) loadingPanel->setActive(false);
    return;
  }
  // The name is only the fallback: when an index exists it replaces the string, and the routine
  // loads by number. LevelIndex changes in that case alone.
  std::variant<int, std::string> scene = std::string(name.value_or(""));
  if (index) {
    LevelIndex = *index;
    scene = *index;
  }
  startRoutine(foundation::LoadingRoutine(engine, {loadingPanel, loadingFill, loadingText}, std::move(scene),
                                          foundation::PercentForm::Whole));
}

}  // namespace multiplayer
