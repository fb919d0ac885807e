// Cost of pointer routing and widget state reads on a busy screen: a canvas with a grid of buttons
// (each with a label), under a second canvas with a few panels.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace {

using namespace engine::ui;

// Both anchors and the pivot sit at the parent's zero corner, so the anchored position is the
// offset of the widget's own corner and the size delta is its full size, whatever the parent
// measures.
engine::SceneObject& box(engine::Engine& engine, engine::SceneObject& parent, const std::string& name, glm::vec2 corner,
                        glm::vec2 size) {
  engine::SceneObject& object = engine.createObject(name, &parent.transform());
  auto& rect = object.addComponent<RectTransform>();
  rect.setAnchors({0, 0}, {0, 0});
  rect.setPivot({0, 0});
  rect.setSizeDelta(size);
  rect.setAnchoredPosition(corner);
  return object;
}

struct Screen {
  engine::Engine engine;
  // Built from the engine member, so it must stay declared after it: members initialise in
  // declaration order.
  EventSystem& events = engine.createObject("EventSystem").addComponent<EventSystem>();
  std::vector<Button*> buttons;

  explicit Screen(int side) {
    auto& menu = engine.createObject("Menu").addComponent<Canvas>();
    for (int row = 0; row < side; ++row) {
      for (int column = 0; column < side; ++column) {
        // The product is already a float before the division, so nothing is truncated. With side
        // 10 a cell is 128 by 72 and its button 126 by 70, leaving a gap of 2.
        const glm::vec2 corner{column * 1280.0f / side, row * 720.0f / side};
        const glm::vec2 size{1280.0f / side - 2, 720.0f / side - 2};
        engine::SceneObject& cell = box(engine, menu.sceneObject(), "Cell", corner, size);
        cell.addComponent<Image>();
        buttons.push_back(&cell.addComponent<Button>());
        box(engine, cell, "Label", {0, 0}, size).addComponent<Text>().setText("Go");
      }
    }
    auto& overlay = engine.createObject("Overlay").addComponent<Canvas>();
    overlay.setSortingOrder(5);
    // The panels cover y from 680 to 720, so in layout units they lie clear of the click at y 361.
    for (int i = 0; i < 4; ++i) box(engine, overlay.sceneObject(), "Panel", {i * 300.0f, 680}, {280, 40}).addComponent<Image>();
  }
};

void clickOnBusyScreen(benchmark::State& state) {
  Screen screen(static_cast<int>(state.range(0)));
  int clicks = 0;
  // The same counter serves every button, so it shows that a click arrived but not where. In
  // layout units (641, 361) is one unit inside a button's corner for both sizes: column and row 5
  // of 10, or 10 of 20.
  for (Button* button : screen.buttons) button->onClick().addListener([&] { ++clicks; });
  for (auto _ : state) benchmark::DoNotOptimize(screen.events.route(PointerAction::Click, {641, 361}));
  state.counters["widgets"] = static_cast<double>(screen.buttons.size());
  // A click that hits nothing would still yield a timing, so a run without one is reported as an
  // error.
  if (clicks == 0) state.SkipWithError("no click arrived");
}
BENCHMARK(clickOnBusyScreen)->Arg(10)->Arg(20)->Unit(benchmark::kMicrosecond);

// What a front end pays each frame to tint every button by its state.
void readEveryButtonState(benchmark::State& state) {
  Screen screen(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    for (const Button* button : screen.buttons) benchmark::DoNotOptimize(button->stateColor());
  }
  state.counters["widgets"] = static_cast<double>(screen.buttons.size());
}
BENCHMARK(readEveryButtonState)->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace
