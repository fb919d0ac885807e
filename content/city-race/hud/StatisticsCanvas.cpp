/*
 * Builds the canvas with two rankings, a small one for the race and a results board in a layer
 * that starts hidden. Both are made the same way: a hidden template row carries the text fields,
 * and a kit::RatingScreen on an empty panel is told which template to clone and where the rows go.
 * The templates sit under a third child of the canvas, added last so that the live ranking and the
 * results keep the child indices 0 and 1.
 */
#include "content/city-race/hud/HudPanels.h"
#include "content/city-race/hud/HudWidgets.h"
#include "content/scenes/RowStack.h"
#include "content/scenes/UiBuilders.h"
#include "foundation/SceneObjectNames.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/kit/RatingScreen.h"
#include "race/hud/RaceRatingPlayerUI.h"

namespace cityrace::hud {
namespace {

constexpr int statisticsSortingOrder = 5;  // over the HUD, under the countdown
constexpr float liveRowHeight = 30.0f;
constexpr float resultRowHeight = 44.0f;

// A hidden row: place, name and, for the results, the race time.
engine::SceneObject& addRowTemplate(engine::SceneObject& parent, const char* name, float width, float height,
                                    bool withTime) {
  engine::SceneObject& row = content::addPanel(parent, name, {0.0f, 0.0f}, {width, height});
  auto& view = row.addComponent<race::RaceRatingPlayerUI>();
  // Cut to a whole number: a 30 high row gives 18, a 44 high row gives 26.
  const int fontSize = static_cast<int>(height * 0.6f);
  const float nameWidth = withTime ? width * 0.5f : width * 0.8f;
  view.PositionText = addLabel(row, "Position", "", {-width * 0.42f, 0.0f}, {width * 0.14f, height}, fontSize, colours::accent);
  // Adding half the column's width fixes its left edge at -0.35 of the row, whichever width was
  // chosen. In the 600 wide results row the place ends at -210, the name spans -210 to 90, and the
  // time 108 to 288.
  view.PlayerNameText = addLabel(row, "Name", "", {-width * 0.35f + nameWidth / 2.0f, 0.0f}, {nameWidth, height}, fontSize);
  view.PlayerNameText->setAlignment(engine::ui::TextAnchor::MiddleLeft);
  if (withTime) view.TimeText = addLabel(row, "Time", "", {width * 0.33f, 0.0f}, {width * 0.3f, height}, fontSize);
  row.setActive(false);
  return row;
}

// A ranking of the race's cars under a pane: the kit's rating screen clones one row per car.
void addRanking(engine::SceneObject& pane, engine::SceneObject& rowTemplate, glm::vec2 size, float rowHeight,
                float top) {
  engine::SceneObject& rows = content::addPanel(pane, "Rows", {0.0f, 0.0f}, size);
  auto& stack = rows.addComponent<content::RowStack>();
  stack.rowHeight = rowHeight;
  stack.top = top;
  auto& rating = rows.addComponent<kit::RatingScreen>();
  rating.rowTemplate = rowTemplate;
  // The clones are parented to the object that also holds the RowStack, so both components work on
  // the same rows.
  rating.rowsParent = rows.transform();
}

}  // namespace

void addStatisticsCanvas(engine::Engine& engine, RaceHud& handles) {
  engine::SceneObject& canvas = engine.createObject(foundation::objectNames::DriftStatisticsCanvas);
  canvas.addComponent<engine::ui::RectTransform>();
  canvas.addComponent<engine::ui::Canvas>().setSortingOrder(statisticsSortingOrder);
  handles.driftStatisticsCanvas = canvas;

  // Child 0: the places while racing, under the buttons at the top right.
  engine::SceneObject& live = addPane(canvas, "Rating", {1.0f, 1.0f}, {-16.0f, -120.0f}, {300.0f, 160.0f});
  addLabel(live, "Title", "PLACES", {0.0f, 62.0f}, {280.0f, 30.0f}, 20, colours::caption);
  // Child 1: the end-of-race panel, shown at the finish.
  engine::SceneObject& results = addLayer(canvas, "EndOfRace", false);
  engine::SceneObject& board = addPane(results, "Results", {0.5f, 0.5f}, {0.0f, -40.0f}, {640.0f, 360.0f});
  addLabel(board, "Title", "RESULTS", {0.0f, 140.0f}, {600.0f, 60.0f}, 40, colours::accent);

  // Keeps the templates out of the "Rows" panels, where the ranking's own rows go. It has no size
  // because it only groups them.
  engine::SceneObject& templates = content::addPanel(canvas, "RowTemplates", {0.0f, 0.0f}, {0.0f, 0.0f});
  // The 120 high panel has room for four live rows of 30. The results panel below fits five rows
  // of 44 in its 260, with 40 to spare.
  addRanking(live, addRowTemplate(templates, "LiveRow", 280.0f, liveRowHeight, false), {280.0f, 120.0f}, liveRowHeight,
             35.0f);
  addRanking(board, addRowTemplate(templates, "ResultRow", 600.0f, resultRowHeight, true), {600.0f, 260.0f},
             resultRowHeight, 80.0f);
}

}  // namespace cityrace::hud
