/*
 * Checks three small garage components and the two text helpers behind them: the sliding extras
 * panel, the label that shows a slider's value, and the plus and minus number field. No scene is
 * loaded; the fixtures create the objects directly on an engine of their own. Widgets supplies the
 * engine and a canvas, and the derived fixtures add their objects, wire the component's references
 * and step one frame, so a test body starts with a running component. The helpers decimalText and
 * parseInteger are tested as plain functions without an engine.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine-ui/UiScene.h"
#include "menus/garage/PlusMinusManager.h"
#include "menus/garage/SpecificationSlider.h"
#include "menus/garage/VehicleUpgradeSlider.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"

namespace {

struct Widgets : ::testing::Test {
  void frames(int n) {
    for (int k = 0; k < n; ++k) engine.step(0.02f);
  }
  engine::Engine engine{engine::EngineOptions{1u, {}, "test", false}};
  // The canvas is created from the engine, so it has to stay declared after it: members are
  // initialised in order of declaration.
  engine::SceneObject& canvas = uitest::makeCanvas(engine, "Canvas").sceneObject();
};

// The extras panel with its two arrows and its two views.
struct UpgradePanel : Widgets {
  // The members declared below are initialised before this body runs, so it can wire the slider to
  // them. The frame comes last so that the component first updates with its references set.
  UpgradePanel() {
    slider.VehicleObj = uitest::get<engine::ui::RectTransform>(panel);
    slider.leftbutton = left;
    slider.rightButton = right;
    slider.Unequlp = unequip;
    slider.AddUpgrades = add;
    frames(1);
  }
  // Sets the panel's local x directly, without a tween, and puts y and z at 0.
  void placeAt(float x) { panel.transform().setLocalPosition({x, 0.0f, 0.0f}); }

  engine::SceneObject& panel = uitest::makeBox(engine, canvas, "Panel", {0, 0}, {400, 200});
  engine::ui::Button& left = uitest::makePanel(engine, canvas, "Left", {0, 0}, {50, 50}).addComponent<engine::ui::Button>();
  engine::ui::Button& right = uitest::makePanel(engine, canvas, "Right", {60, 0}, {50, 50}).addComponent<engine::ui::Button>();
  engine::SceneObject& unequip = engine.createObject("Unequlp");
  engine::SceneObject& add = engine.createObject("AddUpgrades");
  menus::VehicleUpgradeSlider& slider = engine.createObject("Upgrades").addComponent<menus::VehicleUpgradeSlider>();
};

TEST_F(UpgradePanel, ThePanelsPlaceDecidesWhichArrowWorksAndTheLeftOneWinsBetween) {
  const struct {
    // The switch lies at -200: -199.5 still gives the left arrow, and -200 itself gives the right
    // one. The pair -50 and -50.5 shows that nothing changes there.
    float x;
    bool leftOn;
  } cases[] = {{0.0f, true}, {-50.0f, true}, {-50.5f, true}, {-199.5f, true}, {-200.0f, false}, {-219.0f, false}};
  for (const auto& c : cases) {
    placeAt(c.x);
    frames(1);
    EXPECT_EQ(left.interactable(), c.leftOn) << c.x;
    EXPECT_EQ(right.interactable(), !c.leftOn) << c.x;
  }
}

TEST_F(UpgradePanel, TheArrowsSpringThePanelBetweenItsTwoPlaces) {
  slider.NextVehicle();
  EXPECT_TRUE(slider.IsMove);
  // The target is not where the panel comes to rest: it reads -145, while the panel ends at -219.
  // 30 frames are 0.6 s, enough for the movement to finish.
  EXPECT_FLOAT_EQ(slider.target, -145.0f);
  frames(30);
  EXPECT_FLOAT_EQ(panel.transform().localPosition().x, -219.0f);
  EXPECT_TRUE(right.interactable());
  EXPECT_FALSE(left.interactable());

  // The way back ends at 0, where the left arrow works again.
  slider.PreviousVehile();
  EXPECT_TRUE(slider.IsMovePrevious);
  frames(30);
  EXPECT_FLOAT_EQ(panel.transform().localPosition().x, 0.0f);
  EXPECT_TRUE(left.interactable());
}

TEST_F(UpgradePanel, TheViewButtonsSwapTheRemoveAndAddViews) {
  slider.OnUnequp();
  EXPECT_TRUE(unequip.activeSelf());
  EXPECT_FALSE(add.activeSelf());
  slider.OnAddUpgrades();
  EXPECT_FALSE(unequip.activeSelf());
  EXPECT_TRUE(add.activeSelf());
}

TEST(SpecificationSlider, DecimalText) {
  // Whole values lose their decimal point and a fraction keeps only the digits it needs: 80.0
  // gives "80" and a third gives seven digits.
  const struct {
    float value;
    const char* text;
  } cases[] = {{0.0f, "0"}, {0.5f, "0.5"}, {80.0f, "80"}, {1.0f / 3.0f, "0.3333333"}, {-2.25f, "-2.25"}, {123.456f, "123.456"}};
  for (const auto& c : cases) EXPECT_EQ(menus::decimalText(c.value), c.text) << c.value;
}

TEST_F(Widgets, TheSpecificationLabelFollowsItsSliderEveryFrame) {
  engine::SceneObject& object = uitest::makeBox(engine, canvas, "Speed", {0, 0}, {200, 20});
  auto& slider = object.addComponent<engine::ui::Slider>();
  // The maximum is raised before the value is set, so that 72.5 lies within the slider's range.
  slider.setMaxValue(100.0f);
  slider.setValue(72.5f);
  auto& label = engine.createObject("Label").addComponent<engine::ui::Text>();
  object.addComponent<menus::SpecificationSlider>().sliderText = label;
  frames(1);
  EXPECT_EQ(label.text(), "72.5");
  slider.setValue(30.0f);
  frames(1);
  EXPECT_EQ(label.text(), "30");
}

TEST(PlusMinusManager, ParseInteger) {
  // Spaces around the number and a single sign are accepted. Text left over after the digits, a
  // space between digits, a second sign or a value beyond int, such as 99999999999, gives no
  // value.
  const struct {
    const char* text;
    std::optional<int> value;
  } cases[] = {{"12", 12}, {" 7 ", 7}, {"+3", 3}, {"-4", -4}, {"0", 0},           {"", std::nullopt},
               {"  ", std::nullopt}, {"1.5", std::nullopt}, {"12a", std::nullopt}, {"+-1", std::nullopt},
               {"99999999999", std::nullopt}, {"1 2", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(menus::parseInteger(c.text), c.value) << '"' << c.text << '"';
}

// A number field: the shown text, with its mirror as the first child of its first child.
struct NumberField : Widgets {
  // The text is set before the first frame because the component takes its starting number from
  // it. The parameter lets a derived fixture start from other text.
  explicit NumberField(const char* shown = "3") {
    output.setText(shown);
    field.OutputTxt = output;
    frames(1);
  }
  bool logged(const char* line) { return engine.log().capture().contains(engine::LogLevel::Info, line); }

  engine::SceneObject& outputObject = engine.createObject("Output");
  engine::ui::Text& output = outputObject.addComponent<engine::ui::Text>();
  engine::SceneObject& holder = engine.createObject("Holder", &outputObject.transform());
  engine::ui::Text& mirror = engine.createObject("Mirror", &holder.transform()).addComponent<engine::ui::Text>();
  menus::PlusMinusManager& field = engine.createObject("Field").addComponent<menus::PlusMinusManager>();
};

TEST_F(NumberField, PlusAndMinusStepTheNumberAndUpdateBothTexts) {
  EXPECT_EQ(field.values, 3);
  // Index is left at its default here, which steps by one: 3 goes to 4, then twice minus gives 2.
  field.OnValue(true);
  EXPECT_EQ(output.text(), "4");
  EXPECT_EQ(mirror.text(), "4");
  EXPECT_TRUE(logged("Plus"));
  field.OnValue(false);
  field.OnValue(false);
  EXPECT_EQ(field.values, 2);
  EXPECT_EQ(output.text(), "2");
  EXPECT_EQ(mirror.text(), "2");
  EXPECT_TRUE(logged("Minus"));
}

TEST_F(NumberField, MinusNeverGoesBelowZero) {
  // Index is the size of a step, so minus would give 3 - 5 = -2; the result is held at 0.
  field.Index = 5;
  field.OnValue(false);
  EXPECT_EQ(field.values, 0) << "a step larger than the number stops at 0";
  EXPECT_EQ(mirror.text(), "0");
  // The capture is emptied so that the "Minus" found below can only come from the second call. The
  // text set next would be overwritten if that call updated the label.
  engine.log().capture().clear();
  output.setText("untouched");
  field.OnValue(false);
  EXPECT_EQ(field.values, 0);
  EXPECT_EQ(output.text(), "untouched") << "minus at 0 changes no text";
  EXPECT_TRUE(logged("Minus")) << "but is still logged";
}

TEST_F(NumberField, PlusStopsAtTheLargestNumber) {
  // One below the largest int with a step of 10: a plain addition would overflow, so the number
  // has to stop at 2147483647.
  field.values = 2147483646;
  field.Index = 10;
  field.OnValue(true);
  EXPECT_EQ(field.values, 2147483647);
}

// TEST_F creates its fixture without arguments, so other starting text needs a type of its own.
struct UnreadableNumberField : NumberField {
  UnreadableNumberField() : NumberField("ten") {}
};

TEST_F(UnreadableNumberField, StartsAtZeroWithAWarning) {
  EXPECT_EQ(field.values, 0);
  EXPECT_TRUE(engine.log().capture().contains(engine::LogLevel::Warning, "'ten' is not a whole number"));
  // Counting goes on from the fallback 0, so one plus replaces the unreadable text with "1".
  field.OnValue(true);
  EXPECT_EQ(output.text(), "1");
}

}  // namespace
