// The theme reaches every kind of widget the screens are built from: each builder's graphic has its
// kind's colour and shape, and each widget tints by its kind's state colours, which differ by state.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "content/city-race/hud/HudWidgets.h"
#include "content/scenes/FormWidgets.h"
#include "content/scenes/Theme.h"
#include "content/scenes/UiBuilders.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Toggle.h"

namespace {

using content::theme::Kind;
using content::theme::lookOf;

// What a builder made, as pointers into objects of the test's engine; they hold only as long as
// that engine lives.
struct Built {
  const engine::ui::Image* graphic;
  const engine::ui::Selectable* widget;  // null for a graphic that is no widget
};

struct Case {
  // Names the case in a failure's trace; no check depends on it.
  const char* builder;
  Kind kind;
  std::function<Built(engine::SceneObject&)> build;
};

// Null when the object has no image; the test stops on that before it uses the graphic.
const engine::ui::Image* imageOf(const engine::SceneObject& object) { return object.getComponent<engine::ui::Image>(); }

// Built on the first call and then shared. The build functions capture nothing, so they do not
// depend on one engine and take the canvas as their argument.
const std::vector<Case>& cases() {
  static const std::vector<Case> all{
      {"addButton", Kind::Button,
       [](engine::SceneObject& c) {
         auto& b = content::addButton(c, "B", "Go", {0, 0}, {200, 60});
         return Built{imageOf(b.sceneObject()), &b};
       }},
      {"makePrimary", Kind::PrimaryButton,
       [](engine::SceneObject& c) {
         // Starts as a plain button, so the case also shows that makePrimary replaces the look
         // that addButton gave.
         auto& b = content::addButton(c, "P", "Play", {0, 0}, {200, 60});
         content::makePrimary(b);
         return Built{imageOf(b.sceneObject()), &b};
       }},
      {"addInputField", Kind::Field,
       [](engine::SceneObject& c) {
         auto& f = content::addInputField(c, "F", "Name", {0, 0}, {300, 56});
         return Built{imageOf(f.sceneObject()), &f};
       }},
      {"addToggle (box)", Kind::ToggleBox,
       [](engine::SceneObject& c) {
         auto& t = content::addToggle(c, "T", "Remember", {0, 0}, {260, 40});
         // The box is the image of the child Background, while the widget is the toggle itself,
         // whose target graphic must be this image.
         return Built{imageOf(t.sceneObject().transform().find("Background")->sceneObject()), &t};
       }},
      {"addToggle (check mark)", Kind::Checkmark,
       [](engine::SceneObject& c) {
         auto& t = content::addToggle(c, "T", "Remember", {0, 0}, {260, 40});
         // The cast gives null if the toggle's graphic is not an image, and the test then fails.
         // No widget is passed on, so state colours are not compared for the mark.
         return Built{dynamic_cast<const engine::ui::Image*>(t.graphic()), nullptr};
       }},
      {"addMessagePanel", Kind::Panel,
       [](engine::SceneObject& c) { return Built{imageOf(content::addMessagePanel(c, "M", "Hello", {600, 240}).panel), nullptr}; }},
      {"addHudButton", Kind::HudButton,
       [](engine::SceneObject& c) {
         auto& b = cityrace::hud::addHudButton(c, "H", "GAS", {1, 0}, {0, 0}, {120, 90}, content::theme::palette::go);
         return Built{imageOf(b.sceneObject()), &b};
       }},
      {"addPane", Kind::HudPane,
       [](engine::SceneObject& c) { return Built{imageOf(cityrace::hud::addPane(c, "Pane", {0, 1}, {0, 0}, {200, 80})), nullptr}; }},
  };
  return all;
}

TEST(Theme, EveryBuilderDrawsItsKindsShapeAndTintsByItsKindsStates) {
  engine::Engine engine;
  engine::Scene& scene = engine.scenes().activeScene();
  engine::SceneObject& canvas = content::addCanvas(scene);
  // The cases share one canvas, and two of them make an object named T. Each works on the
  // reference its builder returned, so the equal names do no harm.
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.builder);
    const Built built = c.build(canvas);
    ASSERT_NE(built.graphic, nullptr);
    EXPECT_EQ(built.graphic->shape(), lookOf(c.kind).shape);
    // The two HUD kinds skip the colour check; addHudButton, for one, takes its colour as an
    // argument.
    if (c.kind != Kind::HudButton && c.kind != Kind::HudPane) {
      EXPECT_EQ(built.graphic->color(), lookOf(c.kind).colour);
    }
    if (built.widget != nullptr) {
      EXPECT_EQ(built.widget->colors(), lookOf(c.kind).states);
      EXPECT_EQ(built.widget->targetGraphic(), built.graphic);
    }
  }
}

// Pressed and disabled must each differ from normal, or a player could not see the change. The
// slider is exempt from the corner check alone.
TEST(Theme, EveryWidgetKindShowsEachStateApartAndIsRounded) {
  const Kind widgets[] = {Kind::PrimaryButton, Kind::Button, Kind::Field, Kind::ToggleBox, Kind::Slider, Kind::Dropdown, Kind::HudButton, Kind::Card};
  for (Kind kind : widgets) {
    SCOPED_TRACE(static_cast<int>(kind));
    const engine::ui::ColorBlock& s = lookOf(kind).states;
    EXPECT_NE(s.pressed, s.normal);
    EXPECT_NE(s.disabled, s.normal);
    EXPECT_LT(s.disabled.a, 1.0f) << "a widget that takes no input shows through";
    if (kind != Kind::Slider) {
      EXPECT_GT(lookOf(kind).shape.cornerRadius, 0.0f);
    }
  }
  // Goes over allKinds rather than the list above, so a kind without a look shows up as a throw.
  for (Kind kind : content::theme::allKinds) EXPECT_NO_THROW(lookOf(kind));
}

}  // namespace
