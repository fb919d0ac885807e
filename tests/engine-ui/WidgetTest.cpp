/*
 * Drives the widgets through their own methods, without canvas or pointer events, and checks
 * values, visible parts and notifications. Listeners append to local vectors, so each test can
 * compare the exact sequence of notifications at the end. Much of the checking concerns silence:
 * repeated values, refused changes and the calls without notify must add nothing to those vectors.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiScene.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Dropdown.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/engine/ui/ToggleGroup.h"

namespace {

using namespace engine::ui;

struct Widgets : ::testing::Test {
  engine::Engine engine;
  engine::SceneObject& root = engine.createObject("Panel");
  // Creates a separate object below the panel for each component, so parts such as a label or a
  // check mark are siblings of their widget.
  template <class T>
  T& add(const std::string& name) {
    return engine.createObject(name, &root.transform()).addComponent<T>();
  }
};

TEST_F(Widgets, ButtonListenersAreAddedAndRemovedAndOnlyAnOperableButtonClicks) {
  auto& button = add<Button>("Play");
  std::vector<std::string> calls;
  const ListenerId first = button.onClick().addListener([&] { calls.push_back("first"); });
  // The id is known only once addListener returns, so the listener captures the variable by
  // reference and reads it when it is called.
  ListenerId self = 0;
  self = button.onClick().addListener([&] {
    calls.push_back("once");
    button.onClick().removeListener(self);
  });
  button.onClick().addListener([&] { calls.push_back("last"); });

  EXPECT_TRUE(button.click());
  EXPECT_TRUE(button.click());
  // Removing itself in the middle of a call does not make the list skip the listener after it:
  // "last" runs in both clicks, "once" only in the first.
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "once", "last", "first", "last"}));
  EXPECT_TRUE(button.onClick().removeListener(first));
  EXPECT_FALSE(button.onClick().removeListener(first)) << "already gone";

  calls.clear();
  button.setInteractable(false);
  EXPECT_FALSE(button.click());
  button.setInteractable(true);
  // An inactive object refuses the click even though the button itself is interactable again.
  button.sceneObject().setActive(false);
  EXPECT_FALSE(button.click());
  EXPECT_TRUE(calls.empty());

  button.sceneObject().setActive(true);
  auto& copy = uitest::get<Button>(engine.instantiate(button.sceneObject()));
  EXPECT_EQ(copy.onClick().listenerCount(), 0u) << "listeners act on the original's objects, so a clone has none";
  button.onClick().removeAllListeners();
  // The result tells whether the button could be operated, not whether anyone was listening.
  EXPECT_TRUE(button.click());
  EXPECT_TRUE(calls.empty());
}

TEST_F(Widgets, ButtonTintFollowsItsState) {
  auto& button = add<Button>("Select");
  ColorBlock colors;
  colors.colorMultiplier = 2.0f;
  button.setColors(colors);
  EXPECT_EQ(button.state(), SelectionState::Normal);
  button.setInteractable(false);
  EXPECT_EQ(button.state(), SelectionState::Disabled);
  // The multiplier applies to the colour of the current state, here doubling the disabled one.
  EXPECT_EQ(button.stateColor(), colors.disabled * 2.0f);
}

TEST_F(Widgets, ToggleNotifiesRealChangesOnlyAndGroupsStayExclusive) {
  auto& group = add<ToggleGroup>("Modes");
  auto& automatic = add<Toggle>("Automatic");
  auto& manual = add<Toggle>("manul");
  auto& mark = add<Image>("Check");
  automatic.setGraphic(&mark);
  EXPECT_FALSE(mark.enabled()) << "the check mark shows the value";
  std::vector<std::string> changes;
  automatic.onValueChanged().addListener([&](bool on) { changes.push_back(std::string("A") + (on ? "1" : "0")); });
  manual.onValueChanged().addListener([&](bool on) { changes.push_back(std::string("M") + (on ? "1" : "0")); });

  automatic.setIsOn(true);
  // Setting the same value again is no change and adds no second "A1".
  automatic.setIsOn(true);
  EXPECT_TRUE(mark.enabled());
  automatic.setGroup(&group);
  manual.setGroup(&group);
  // Turning one toggle on switches the other off; the listeners hear the new one first, hence "M1"
  // before "A0".
  manual.setIsOn(true);
  EXPECT_FALSE(automatic.isOn());
  manual.setIsOn(false);
  EXPECT_TRUE(manual.isOn()) << "without switch-off the last one stays on";
  manual.setIsOnWithoutNotify(true);
  EXPECT_EQ(changes, (std::vector<std::string>{"A1", "M1", "A0"}));

  // The group may clear all its toggles even while a single toggle is not allowed to switch itself
  // off.
  group.setAllTogglesOff();
  EXPECT_FALSE(group.anyTogglesOn());
  group.setAllowSwitchOff(true);
  automatic.setIsOn(true);
  automatic.setIsOn(false);
  EXPECT_TRUE(group.activeToggles().empty());
}

TEST_F(Widgets, SliderValuesStayInRangeAndNotifyWhenTheyMove) {
  auto& slider = add<Slider>("Temperature");
  std::vector<float> seen;
  slider.onValueChanged().addListener([&](float v) { seen.push_back(v); });
  // The starting value lies within the new range, so neither limit notifies and the record begins
  // with 12.9.
  slider.setMinValue(-100);
  slider.setMaxValue(100);
  struct Step {
    float set;
    float expected;
  };
  // The repeated 12.9 notifies once, 250 is cut to the maximum, and a value that is not a number
  // falls to the minimum.
  const Step steps[] = {{12.9f, 12.9f}, {12.9f, 12.9f}, {250.0f, 100.0f}, {-3.7f, -3.7f}, {std::nanf(""), -100.0f}};
  for (const Step& step : steps) {
    slider.setValue(step.set);
    EXPECT_FLOAT_EQ(slider.value(), step.expected);
  }
  EXPECT_EQ(seen, (std::vector<float>{12.9f, 100.0f, -3.7f, -100.0f}));
  slider.setValue(10.4f);
  // Switching to whole numbers rounds the present value at once, from 10.4 to 10.
  slider.setWholeNumbers(true);
  EXPECT_FLOAT_EQ(slider.value(), 10.0f);
  slider.setMaxValue(5);
  EXPECT_FLOAT_EQ(slider.value(), 5.0f) << "a smaller range pulls the value in";
  EXPECT_FLOAT_EQ(seen.back(), 5.0f);
  // The value 5 is now the upper limit: (5 + 100) / (5 + 100) = 1.
  EXPECT_FLOAT_EQ(slider.normalizedValue(), 1.0f);
}

TEST_F(Widgets, InputFieldMasksPasswordsHonoursTheLimitAndEndsEdits) {
  auto& field = add<InputField>("Password");
  auto& label = add<Text>("Label");
  auto& hint = add<Text>("Placeholder");
  field.setTextComponent(&label);
  field.setPlaceholder(&hint);
  std::vector<std::string> changes, ends;
  field.onValueChanged().addListener([&](const std::string& t) { changes.push_back(t); });
  field.onEndEdit().addListener([&](const std::string& t) { ends.push_back(t); });

  EXPECT_TRUE(hint.enabled());
  field.type("ignored");
  EXPECT_EQ(field.text(), "") << "no typing without the focus";
  field.activate();
  // The hex escape ends before w, which is no hex digit, so the string holds p, a control
  // character, w and a two-byte letter.
  field.type("p\x01w\u00e9");
  EXPECT_EQ(field.text(), "pw\u00e9") << "control characters are dropped";
  // Changing the content type redraws the label but leaves the stored text alone, so no change is
  // reported.
  field.setContentType(ContentType::Password);
  EXPECT_EQ(label.text(), "***") << "one mask per character, not per byte";
  EXPECT_FALSE(hint.enabled());
  // Backspace removes the whole last character, both of its bytes.
  field.backspace();
  EXPECT_EQ(field.text(), "pw");
  // A lower limit cuts text that is already there and reports it; typing at the limit then adds
  // and reports nothing.
  field.setCharacterLimit(1);
  EXPECT_EQ(field.text(), "p");
  field.type("xyz");
  EXPECT_EQ(field.text(), "p");
  field.setContentType(ContentType::Standard);
  EXPECT_EQ(label.text(), "p");
  field.submit();
  EXPECT_FALSE(field.isFocused());
  EXPECT_EQ(changes, (std::vector<std::string>{"pw\u00e9", "pw", "p"}));
  EXPECT_EQ(ends, (std::vector<std::string>{"p"}));

  field.setInteractable(false);
  field.activate();
  EXPECT_FALSE(field.isFocused());
  // The silent setter still refreshes the placeholder, which shows again for empty text.
  field.setTextWithoutNotify("");
  EXPECT_TRUE(hint.enabled());
  EXPECT_EQ(changes.size(), 3u);
}

TEST_F(Widgets, DropdownValueStaysWithinItsOptionsAndTheCaptionShowsTheChoice) {
  auto& regions = add<Dropdown>("ServerList");
  auto& caption = add<Text>("Caption");
  regions.setCaptionText(&caption);
  std::vector<int> seen;
  regions.onValueChanged().addListener([&](int v) { seen.push_back(v); });
  regions.setValue(3);
  EXPECT_EQ(regions.value(), 0) << "no options: always 0";
  // The first option becomes the choice without a notification, as the value was 0 already.
  regions.addOptions(std::vector<std::string>{"Auto", "Europe", "Asia"});
  EXPECT_EQ(caption.text(), "Auto");
  // Values past the end are pulled to the last option, here 7 to 2, and -1 below is pulled to 0.
  regions.setValue(7);
  EXPECT_EQ(regions.value(), 2);
  EXPECT_EQ(caption.text(), "Asia");
  regions.setValue(-1);
  regions.setValueWithoutNotify(1);
  // Clearing takes the value from 1 back to 0 and empties the caption without calling the
  // listener.
  regions.clearOptions();
  EXPECT_EQ(regions.value(), 0);
  EXPECT_EQ(caption.text(), "");
  EXPECT_EQ(seen, (std::vector<int>{2, 0})) << "only real changes by setValue notify";
}

}  // namespace
