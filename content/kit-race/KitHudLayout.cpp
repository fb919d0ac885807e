/*
 * Positions and styles HUD objects that already exist, finding each by a slash-separated path from
 * a root object. The small helpers each do one thing (pin to a point, fill the parent, style a
 * text, add a backing pane) and the two public functions apply them to the race HUD and to the
 * end-of-race screens. The objects must be built before these calls, because a path that finds
 * nothing is skipped without an error.
 */
#include "content/kit-race/KitHudLayout.h"

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace kitrace {
namespace {

using engine::ui::TextAnchor;

const engine::Color backing{0.0f, 0.0f, 0.0f, 0.45f};
const engine::Color countdownColour{1.0f, 0.84f, 0.1f, 1.0f};

// The part before the first slash names a root object and the rest is looked up beneath it:
// "Canvas/RacePanel/Lap" finds "Canvas", then "RacePanel/Lap". A path without a slash yields the
// root itself, and null means not found.
engine::SceneObject* at(engine::Engine& engine, const std::string& path) {
  const std::size_t slash = path.find('/');
  engine::SceneObject* root = engine.find(path.substr(0, slash));
  if (root == nullptr || slash == std::string::npos) return root;
  engine::Transform* found = root->transform().find(path.substr(slash + 1));
  return found != nullptr ? &found->sceneObject() : nullptr;
}

engine::ui::RectTransform& rectOf(engine::SceneObject& object) {
  auto* rect = object.getComponent<engine::ui::RectTransform>();
  return rect != nullptr ? *rect : object.addComponent<engine::ui::RectTransform>();
}

// Anchored at one point of the parent (the pivot at the same point of itself).
void pin(engine::SceneObject& object, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
  auto& rect = rectOf(object);
  rect.setAnchors(anchor, anchor);
  // With the pivot equal to the anchor, the position is the distance between matching corners:
  // anchor {1, 0} with {-24, 24} sets the lower right corner 24 in from the right edge and 24 up.
  rect.setPivot(anchor);
  rect.setSizeDelta(size);
  rect.setAnchoredPosition(position);
}

// Covering the whole of the parent.
void fill(engine::SceneObject& object) {
  auto& rect = rectOf(object);
  // Anchors on opposite corners stretch the object with its parent, and the zero size delta adds
  // nothing to that.
  rect.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rect.setPivot({0.5f, 0.5f});
  rect.setSizeDelta({0.0f, 0.0f});
  rect.setAnchoredPosition({0.0f, 0.0f});
}

void style(engine::SceneObject& object, int size, bool bold, engine::Color colour = engine::colors::white) {
  auto* text = object.getComponent<engine::ui::Text>();
  if (text == nullptr) return;
  text->setFontSize(size);
  text->setFontStyle(bold ? engine::ui::FontStyle::Bold : engine::ui::FontStyle::Normal);
  text->setAlignment(TextAnchor::MiddleCenter);
  text->setColor(colour);
  // Texts let pointer presses through, so that they do not block buttons beneath them.
  text->setRaycastTarget(false);
}

// A dark pane behind a text on a light sky; it takes no pointer presses.
void back(engine::SceneObject& object) {
  // An object that already has an image keeps it and its colour, which also makes a second layout
  // pass harmless here.
  if (object.getComponent<engine::ui::Image>() != nullptr) return;
  auto& pane = object.addComponent<engine::ui::Image>();
  pane.setColor(backing);
  pane.setRaycastTarget(false);
}

// A panel pinned to the screen holding one text that fills it.
void banner(engine::Engine& engine, const std::string& panel, const std::string& text, glm::vec2 anchor,
            glm::vec2 position, glm::vec2 size, int fontSize) {
  engine::SceneObject* holder = at(engine, panel);
  if (holder == nullptr) return;
  pin(*holder, anchor, position, size);
  back(*holder);
  if (engine::SceneObject* label = at(engine, panel + "/" + text)) {
    fill(*label);
    style(*label, fontSize, true);
  }
}

void label(engine::Engine& engine, const std::string& path, glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
           int fontSize, bool bold) {
  engine::SceneObject* object = at(engine, path);
  if (object == nullptr) return;
  pin(*object, anchor, position, size);
  style(*object, fontSize, bold);
  // The pane goes on the text's own object, whereas a banner puts it on the holder around the
  // text.
  back(*object);
}

}  // namespace

void layOutRaceHud(engine::Engine& engine) {
  banner(engine, "Canvas/IntroPanel", "TrackName", {0.5f, 1.0f}, {0.0f, -48.0f}, {760.0f, 110.0f}, 60);
  banner(engine, "Canvas/TrackBanner", "Text", {0.5f, 0.5f}, {0.0f, 160.0f}, {700.0f, 100.0f}, 56);
  // These panels must cover the canvas, since the labels below are pinned to the corners of
  // RacePanel and would otherwise be measured from a smaller box.
  for (const char* panel : {"Canvas/RacePanel", "Canvas/PausePanel"}) {
    if (engine::SceneObject* object = at(engine, panel)) fill(*object);
  }
  label(engine, "Canvas/RacePanel/Position", {0.0f, 1.0f}, {24.0f, -24.0f}, {180.0f, 84.0f}, 56, true);
  // The place label ends at 24 + 84 = 108 below the top edge, so starting at 116 leaves a gap of
  // 8.
  label(engine, "Canvas/RacePanel/Lap", {0.0f, 1.0f}, {24.0f, -116.0f}, {180.0f, 50.0f}, 30, false);
  label(engine, "Canvas/RacePanel/Speed", {1.0f, 0.0f}, {-24.0f, 24.0f}, {240.0f, 76.0f}, 46, true);
  if (engine::SceneObject* countdown = at(engine, "OverlayCanvas/Countdown")) fill(*countdown);
  if (engine::SceneObject* number = at(engine, "OverlayCanvas/Countdown/Number")) {
    pin(*number, {0.5f, 0.5f}, {0.0f, 80.0f}, {420.0f, 220.0f});
    style(*number, 150, true, countdownColour);
  }
}

void layOutRegimeHud(engine::Engine& engine) {
  // A regime scene builds one of these two canvases; the paths of the other find nothing and are
  // skipped.
  for (const char* canvas : {"RaceStatisticsCanvas", "DriftStatisticsCanvas"}) {
    const std::string results = std::string(canvas) + "/EndOfRace";
    if (engine::SceneObject* screen = at(engine, results)) fill(*screen);
    if (engine::SceneObject* panel = at(engine, results + "/ResultsPanel")) {
      pin(*panel, {0.5f, 0.5f}, {0.0f, 0.0f}, {720.0f, 420.0f});
      back(*panel);
    }
    if (engine::SceneObject* text = at(engine, results + "/ResultsPanel/Results")) {
      fill(*text);
      style(*text, 30, false);
    }
  }
}

}  // namespace kitrace
