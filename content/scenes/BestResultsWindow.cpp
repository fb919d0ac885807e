/*
 * Builds the bests window as one full-screen image that carries the BestResultsUI component, with
 * the title, rows and close button as its children. The value texts start empty and are handed to
 * that component.
 */
#include "content/scenes/BestResultsWindow.h"

#include <string>

#include "content/scenes/FormWidgets.h"
#include "content/scenes/UiBuilders.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/media/Color.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "race/results/BestResultsUI.h"

namespace content {

namespace {

const engine::Color backColour{0.1f, 0.11f, 0.14f, 0.96f};

// A caption on the left and its value on the right.
engine::ui::Text& addRow(engine::SceneObject& window, const std::string& name, std::string caption, float y) {
  // The caption spans x -380 to -20 and the value 10 to 430, so the two columns never overlap.
  // Only the value is returned, as the caption does not change.
  addText(window, name + "Label", std::move(caption), {-200.0f, y}, {360.0f, 50.0f}, 30);
  return addText(window, name, "", {220.0f, y}, {420.0f, 50.0f}, 30);
}

}  // namespace

BestResultsWindow addBestResultsWindow(engine::SceneObject& parent, const char* name) {
  engine::ui::Image& back = addImage(parent, name, {0.0f, 0.0f}, referenceScreenSize);
  back.setColor(backColour);
  engine::SceneObject& object = back.sceneObject();
  addText(object, "Title", "Your best results", {0.0f, 240.0f}, {800.0f, 60.0f}, 40);
  auto& bests = object.addComponent<race::BestResultsUI>();
  bests.BestTotalScoreText = addRow(object, "TotalScore", "Total score", 120.0f);
  bests.BestScoreText = addRow(object, "BestScore", "Best score", 50.0f);
  bests.BestRaceTimeText = addRow(object, "BestRaceTime", "Best race time", -20.0f);
  bests.TotalDistanceText = addRow(object, "TotalDistance", "Total distance", -90.0f);
  engine::ui::Button& close = addButton(object, "Close", "Close", {0.0f, -240.0f}, {220.0f, 64.0f});
  // Hiding the back image's object hides everything built under it, so whoever opens the window
  // has just this one object to activate.
  object.setActive(false);
  return {bests, close};
}

}  // namespace content
