/*
 * Registers the kit race's scenes and builds their contents when they open. Registration loads the
 * car and track data and adds the templates to the library; the scene builders then look those
 * templates up by name, so registration must come first. A track scene holds the circuit, the
 * debug cars, the game controller, the HUD and the intro, while a regime scene holds the rating
 * list and the end-of-race results. Both kinds take the shared race regime and templates from the
 * kit's settings and library rather than from each other.
 */
#include "content/kit-race/KitRaceScenes.h"

#include <algorithm>

#include "content/kit-race/DataFiles.h"
#include "content/kit-race/KitCarTemplates.h"
#include "content/kit-race/KitHudLayout.h"
#include "content/kit-race/KitRaceHud.h"
#include "content/kit-race/KitRaceLooks.h"
#include "content/kit-race/KitRaceWaysOut.h"
#include "menus/SceneMusic.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Text.h"
#include "platform/kit/AiDriver.h"
#include "platform/kit/EndOfRaceScreen.h"
#include "platform/kit/KitSettings.h"
#include "platform/kit/RatingRow.h"
#include "platform/kit/RatingScreen.h"
#include "platform/kit/TemplateLibrary.h"
#include "platform/kit/TrackBuilder.h"
#include "race/GameController.h"

namespace kitrace {
namespace {

constexpr const char* endGameTimerTemplate = "EndGameTimer";
constexpr const char* ratingRowTemplate = "RatingRow";

// Adds the two screen objects that are copied during a race: a timer panel with its text as a
// child, and a rating row whose text sits on the row object itself.
void registerScreenTemplates() {
  kit::TemplateLibrary::add(endGameTimerTemplate, [](engine::Engine& engine) -> engine::SceneObject& {
    engine::SceneObject& panel = engine.createTemplate(endGameTimerTemplate);
    panel.addComponent<engine::ui::Canvas>().setSortingOrder(20);
    engine.createObject("Text", &panel.transform()).addComponent<engine::ui::Text>();
    return panel;
  });
  kit::TemplateLibrary::add(ratingRowTemplate, [](engine::Engine& engine) -> engine::SceneObject& {
    engine::SceneObject& row = engine.createTemplate(ratingRowTemplate);
    row.addComponent<kit::TextRatingRow>().text = row.addComponent<engine::ui::Text>();
    return row;
  });
}

// The debug set-up's cars: the race regime's cars in turn, driven by AI drivers.
void placeCars(engine::Engine& engine, const kit::BuiltTrack& track) {
  const kit::RegimeSettings* regime = kit::KitSettings::game().RaceRegime;
  // Without a race regime, or with no cars in it, the grid is left empty.
  if (regime == nullptr || regime->availableCars.empty()) return;
  const int count = std::min<int>(placedCars, static_cast<int>(track.gridSlots.size()));
  for (int i = 0; i < count; ++i) {
    // The index wraps round the list: with two cars available and four slots, the slots get cars
    // 0, 1, 0, 1.
    const kit::CarPreset& preset = *regime->availableCars[static_cast<std::size_t>(i) % regime->availableCars.size()];
    const engine::SceneObject* carTemplate = preset.raceTemplateObject();
    // A preset without a template leaves its slot empty; the later cars keep their own slots.
    if (carTemplate == nullptr) continue;
    const engine::Transform& slot = *track.gridSlots[static_cast<std::size_t>(i)];
    engine::SceneObject& car = engine.instantiate(*carTemplate, slot.position(), slot.rotation());
    car.addComponent<kit::AiDriver>();
  }
}

}  // namespace

void buildTrackScene(engine::Scene& scene, const kit::TrackData& track) {
  engine::Engine& engine = scene.engine();
  // The track comes first because the cars and the controller need its grid slots. The dressing
  // comes after the HUD, since it also lays out the HUD's objects.
  const kit::BuiltTrack built = kit::buildTrack(engine, track);
  placeCars(engine, built);
  auto& controller = engine.createObject("GameController").addComponent<race::GameController>();
  // The controller receives the slots in grid order, the same order placeCars fills them in.
  for (engine::Transform* slot : built.gridSlots) controller.CarPositions.emplace_back(slot);
  controller.RegimeForDebug = kit::KitSettings::game().RaceRegime;
  controller.EndGameTimerHolder = kit::TemplateLibrary::find(endGameTimerTemplate);
  buildRaceHud(engine, track.name);
  buildRaceIntro(engine, track.path());
  dressTrackScene(engine, built, track);
  menus::addSceneMusic(engine, menus::MusicKind::Race);
}

// The drift flag changes just the canvas's name; the rating list and results screen are built
// alike for both regimes.
void buildRegimeScene(engine::Scene& scene, bool drift) {
  engine::Engine& engine = scene.engine();
  engine::SceneObject& canvas = engine.createObject(drift ? "DriftStatisticsCanvas" : "RaceStatisticsCanvas");
  canvas.addComponent<engine::ui::Canvas>().setSortingOrder(5);
  engine::SceneObject& rows = engine.createObject("Rating", &canvas.transform());
  auto& rating = rows.addComponent<kit::RatingScreen>();
  rating.rowTemplate = kit::TemplateLibrary::find(ratingRowTemplate);
  rating.rowsParent = rows.transform();
  engine::SceneObject& results = engine.createObject("EndOfRace", &canvas.transform());
  auto& screen = results.addComponent<kit::EndOfRaceScreen>();
  screen.panel = engine.createObject("ResultsPanel", &results.transform());
  // The text is created under the panel assigned on the line before, so these two steps cannot be
  // swapped.
  screen.resultsText = engine.createObject("Results", &screen.panel->transform()).addComponent<engine::ui::Text>();
  // The layout finds the panel and its text by name, so both must exist by now.
  layOutRegimeHud(engine);
  addMainMenuButton(*screen.panel);
}

std::vector<std::string> registerKitRaceScenes(engine::SceneManager& scenes, int firstBuildIndex,
                                               const std::filesystem::path& assets) {
  // The returned names are not needed here, as the cars are reached through the template library.
  registerKitCarTemplates(assets / "cars");
  registerScreenTemplates();
  // Build indices run on without gaps: starting from 3, the race regime gets 3, the drift regime
  // 4, and the tracks 5 onwards in file-name order. Adding a track file can therefore shift the
  // indices of those sorted after it.
  int index = firstBuildIndex;
  scenes.registerScene(index++, raceRegimeScene, [](engine::Scene& scene) { buildRegimeScene(scene, false); });
  scenes.registerScene(index++, driftRegimeScene, [](engine::Scene& scene) { buildRegimeScene(scene, true); });
  std::vector<std::string> names;
  for (const std::filesystem::path& file : jsonFiles(assets / "tracks")) {
    // Tracks are parsed during registration, so a bad file fails here and not when its scene is
    // opened.
    const kit::TrackData track = kit::loadTrack(file);
    // The scene is named after the file, "oval.json" giving "oval", while the HUD shows the name
    // from inside the track data.
    names.push_back(file.stem().string());
    // Each scene keeps its own copy of the track data, because the local one ends with this pass
    // of the loop.
    scenes.registerScene(index++, names.back(), [track](engine::Scene& scene) { buildTrackScene(scene, track); });
  }
  return names;
}

}  // namespace kitrace
