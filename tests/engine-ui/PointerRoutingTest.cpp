/*
 * Sends pointer actions at screen points through the event system and checks which object is hit,
 * which widget reacts and which behaviours hear of it. The menu tests stack two canvases and use a
 * shared journal to record the order of calls, while the control tests place single widgets on one
 * canvas and read their values. No engine step is needed: each route call has taken effect when it
 * returns. A press starts state that later drags and releases refer to, so the order of the
 * actions matters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiScene.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Dropdown.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/RaycastFilter.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"

namespace {

using namespace engine::ui;
using uitest::makeBox;
using uitest::makePanel;

// Writes "Object:down" and the like for every pointer call it gets.
struct PointerJournal : engine::Behaviour {
  explicit PointerJournal(std::vector<std::string>& out) : journal(&out) {}
  std::vector<std::string>* journal;
  // Objects that share one journal append in the order they are called, which lets a test compare
  // the order across objects.
  void note(const char* what) { journal->push_back(name() + ":" + what); }
  void onPointerDown(const engine::PointerEvent&) override { note("down"); }
  void onPointerUp(const engine::PointerEvent&) override { note("up"); }
  void onDrag(const engine::PointerEvent&) override { note("drag"); }
  void onPointerClick(const engine::PointerEvent&) override { note("click"); }
};

// Lets hits through only left of a line.
struct LeftOnly : engine::Behaviour, RaycastFilter {
  explicit LeftOnly(float x) : edge(x) {}
  float edge;
  // The line itself is refused: with an edge of 120, 119 passes and 120 does not.
  bool isRaycastLocationValid(glm::vec2 point) const override { return point.x < edge; }
};

// A menu canvas with a "Play" button (a label inside it) under a popup canvas with a blocker.
struct MenuScene {
  // The initialisers use members declared above them, so the order matters: engine, then canvases,
  // then the panels on them. The blocker covers (0, 0) to (400, 300) and with it the whole button,
  // which spans (100, 100) to (300, 180).
  engine::Engine engine;
  EventSystem& events = engine.createObject("EventSystem").addComponent<EventSystem>();
  Canvas& menu = uitest::makeCanvas(engine, "Menu", 0);
  Canvas& popup = uitest::makeCanvas(engine, "Popup", 10);
  engine::SceneObject& play = makePanel(engine, menu.sceneObject(), "Play", {100, 100}, {200, 80});
  engine::SceneObject& label = makeBox(engine, play, "Label", {0, 0}, {200, 80});
  engine::SceneObject& blocker = makePanel(engine, popup.sceneObject(), "Blocker", {0, 0}, {400, 300});
  Button& button = play.addComponent<Button>();
  std::vector<std::string> journal;
  int clicks = 0;

  MenuScene() {
    // The label box has no image; its text is what makes it a hit target above the button's image.
    label.addComponent<Text>().setText("Play");
    // The listener keeps this scene's address, so a scene must stay where it was built.
    button.onClick().addListener([this] { ++clicks; });
    play.addComponent<PointerJournal>(journal);
    label.addComponent<PointerJournal>(journal);
  }
  // One Click action stands for the whole gesture: behaviours get down, up and click from it.
  PointerRoute click(glm::vec2 at) { return events.route(PointerAction::Click, at); }
};

struct Menu : ::testing::Test, MenuScene {};

TEST(MenuRouting, TheTopMostTargetTakesTheClick) {
  // Apart from the first, each case takes the blocker out of the way by a different means. The
  // click at x = 150 lies right of the filter's line at 120, so the filter refuses it and the hit
  // passes to the menu below.
  struct Case {
    const char* name;
    std::function<void(MenuScene&)> arrange;
    const char* hit;
    int clicks;
  };
  const Case cases[] = {
      {"the popup covers the button", [](MenuScene&) {}, "Blocker", 0},
      {"the blocker takes no hits", [](MenuScene& m) { uitest::get<Image>(m.blocker).setRaycastTarget(false); }, "Label", 1},
      {"the popup is hidden", [](MenuScene& m) { m.popup.sceneObject().setActive(false); }, "Label", 1},
      {"the popup's image is disabled", [](MenuScene& m) { uitest::get<Image>(m.blocker).setEnabled(false); }, "Label", 1},
      {"the popup sorts below the menu", [](MenuScene& m) { m.popup.setSortingOrder(-1); }, "Label", 1},
      {"the popup canvas is disabled", [](MenuScene& m) { m.popup.setEnabled(false); }, "Label", 1},
      {"a filter refuses the point", [](MenuScene& m) { m.blocker.addComponent<LeftOnly>(120.0f); }, "Label", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new scene for each case keeps one arrangement from leaking into the next.
    MenuScene scene;
    c.arrange(scene);
    const PointerRoute route = scene.click({150, 140});
    ASSERT_NE(route.hit, nullptr);
    // The hit is the label even when the button counts the click, because the call bubbles up to
    // the button.
    EXPECT_EQ(route.hit->name(), c.hit);
    EXPECT_EQ(scene.clicks, c.clicks);
  }
}

TEST_F(Menu, CallsBubbleFromTheHitToTheWidgetAndAReleaseElsewhereIsNoClick) {
  popup.sceneObject().setActive(false);
  const PointerRoute route = click({150, 140});
  EXPECT_EQ(route.widget, &play);
  // Each phase runs from the hit up to the widget before the next phase begins.
  EXPECT_EQ(journal, (std::vector<std::string>{"Label:down", "Play:down", "Label:up", "Play:up", "Label:click", "Play:click"}));
  EXPECT_EQ(events.selectedSceneObject(), &play) << "pressing a widget selects it";

  journal.clear();
  events.route(PointerAction::Down, {150, 140});
  EXPECT_TRUE(button.isPressed());
  // The release goes to the objects that took the press, although the pointer is now far from
  // them; the click count stays at the 1 from before.
  events.route(PointerAction::Up, {500, 500});
  EXPECT_EQ(journal, (std::vector<std::string>{"Label:down", "Play:down", "Label:up", "Play:up"}));
  EXPECT_FALSE(button.isPressed());
  EXPECT_EQ(clicks, 1);

  events.route(PointerAction::Down, {500, 500});
  EXPECT_EQ(events.selectedSceneObject(), nullptr) << "pressing nothing clears the selection";
}

// Interactability stops the button's own reaction and its selection, not the delivery of calls to
// other behaviours on the same object.
TEST_F(Menu, ANonInteractableButtonBlocksAndIgnoresTheClickButItsBehavioursHearIt) {
  popup.sceneObject().setActive(false);
  button.setInteractable(false);
  click({150, 140});
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(journal.back(), "Play:click");
  EXPECT_EQ(events.selectedSceneObject(), nullptr);
}

TEST_F(Menu, LaterSiblingsLieAboveEarlierOnesAndChildrenAboveTheirParent) {
  popup.sceneObject().setActive(false);
  engine::SceneObject& cover = makePanel(engine, menu.sceneObject(), "Cover", {250, 100}, {100, 80});
  // The point x = 275 lies in the overlap of the button (100 to 300) and the cover (250 to 350).
  // The list runs from the topmost object down.
  EXPECT_EQ(events.raycastAll({275, 140}), (std::vector<engine::SceneObject*>{&cover, &label, &play}));
  // Index 0 makes the cover the first sibling, which is drawn and hit below the later ones.
  cover.transform().setSiblingIndex(0);
  EXPECT_EQ(events.raycastAll({275, 140}), (std::vector<engine::SceneObject*>{&label, &play, &cover}));
}

struct Controls : ::testing::Test {
  engine::Engine engine;
  EventSystem& events = engine.createObject("EventSystem").addComponent<EventSystem>();
  Canvas& canvas = uitest::makeCanvas(engine, "Canvas");

  template <class Widget>
  Widget& widget(const std::string& name, glm::vec2 corner, glm::vec2 size) {
    // The panel's image makes the widget a hit target; the widget component alone is given no
    // graphic here.
    return makePanel(engine, canvas.sceneObject(), name, corner, size).addComponent<Widget>();
  }
};

TEST_F(Controls, ClicksFlipTogglesAndFocusFieldsWhichEndTheirEditWhenLeft) {
  auto& remember = widget<Toggle>("Remember", {0, 0}, {50, 50});
  auto& mail = widget<InputField>("Mail", {100, 0}, {200, 50});
  std::vector<std::string> ends;
  mail.onEndEdit().addListener([&](const std::string& t) { ends.push_back(t); });

  events.route(PointerAction::Click, {25, 25});
  EXPECT_TRUE(remember.isOn());
  events.route(PointerAction::Click, {25, 25});
  EXPECT_FALSE(remember.isOn());

  events.route(PointerAction::Click, {150, 25});
  ASSERT_EQ(events.focusedInputField(), &mail);
  events.focusedInputField()->type("a@b.c");
  // Clicking the toggle moves the focus away, which ends the field's edit and reports its text
  // once.
  events.route(PointerAction::Click, {25, 25});
  EXPECT_EQ(events.focusedInputField(), nullptr);
  EXPECT_FALSE(mail.isFocused());
  EXPECT_EQ(ends, (std::vector<std::string>{"a@b.c"}));
}

TEST_F(Controls, SlidersFollowThePressAndTheDrag) {
  auto& volume = widget<Slider>("Volume", {0, 0}, {200, 20});
  volume.setMaxValue(10);
  events.route(PointerAction::Down, {50, 10});
  // The press at 50 of 200 pixels is a quarter of the range 0 to 10.
  EXPECT_FLOAT_EQ(volume.value(), 2.5f);
  // Only x counts along this slider, so y = 300, far outside it, still gives 150 / 200 of 10.
  events.route(PointerAction::Drag, {150, 300});  // a drag keeps the slider pressed first
  EXPECT_FLOAT_EQ(volume.value(), 7.5f);
  // Beyond the right end the value stops at the maximum.
  events.route(PointerAction::Drag, {900, 10});
  EXPECT_FLOAT_EQ(volume.value(), 10.0f);
  events.route(PointerAction::Up, {900, 10});
  volume.setInteractable(false);
  // A press at the left end would set 0 if the slider still reacted.
  events.route(PointerAction::Down, {0, 10});
  EXPECT_FLOAT_EQ(volume.value(), 10.0f);
}

TEST_F(Controls, ScrollViewsMoveTheirContentByTheDragWithinItsBounds) {
  auto& view = widget<ScrollRect>("Tracks", {0, 0}, {100, 100});
  // Content 300 wide in a view 100 wide leaves 200 hidden, the distance that the normalized
  // position 0 to 1 stands for.
  auto& content = uitest::get<RectTransform>(makeBox(engine, view.sceneObject(), "Content", {0, 0}, {300, 100}));
  // The card fills the content and is what the pointer hits, so the drags have to pass from it up
  // to the scroll view.
  auto& card = makePanel(engine, content.sceneObject(), "Card", {0, 0}, {300, 100}).addComponent<Button>();
  int cardClicks = 0;
  card.onClick().addListener([&] { ++cardClicks; });
  view.setContent(&content);
  std::vector<glm::vec2> positions;
  view.onValueChanged().addListener([&](glm::vec2 p) { positions.push_back(p); });
  EXPECT_EQ(view.normalizedPosition(), glm::vec2(0, 0));

  events.route(PointerAction::Down, {90, 50});
  events.route(PointerAction::Drag, {40, 50});  // drag 50 left: a quarter of the hidden 200
  EXPECT_FLOAT_EQ(view.horizontalNormalizedPosition(), 0.25f);
  EXPECT_FLOAT_EQ(content.anchoredPosition().x, -50.0f);
  // The drag goes far past the end, and the position stops at 1.
  events.route(PointerAction::Drag, {-1000, 50});
  EXPECT_FLOAT_EQ(view.horizontalNormalizedPosition(), 1.0f);
  events.route(PointerAction::Up, {-1000, 50});
  // Each of the two drags moved the content, and each notified once.
  EXPECT_EQ(positions.size(), 2u);
  events.route(PointerAction::Down, {50, 50});
  events.route(PointerAction::Drag, {50, 50});
  events.route(PointerAction::Up, {50, 50});
  EXPECT_EQ(cardClicks, 0) << "a press that scrolled is no click";
  events.route(PointerAction::Click, {50, 50});
  EXPECT_EQ(cardClicks, 1);

  view.setNormalizedPosition({0.5f, 0.5f});
  // Half of the hidden 200 shifts the content 100 to the left.
  EXPECT_FLOAT_EQ(content.anchoredPosition().x, -100.0f);
  EXPECT_FLOAT_EQ(view.verticalNormalizedPosition(), 0.0f) << "the content fits vertically";
}

TEST_F(Controls, DropdownListsOpenAboveEverythingAndCloseOnAnyOtherClick) {
  auto& regions = widget<Dropdown>("ServerList", {0, 200}, {100, 30});
  regions.addOptions(std::vector<std::string>{"Auto", "Europe", "Asia"});
  auto& under = widget<Button>("Under", {0, 0}, {100, 200});
  int underClicks = 0;
  under.onClick().addListener([&] { ++underClicks; });

  events.route(PointerAction::Click, {50, 215});
  ASSERT_TRUE(regions.isExpanded());
  // The list hangs below the box, whose lower edge is at y = 200, with entries 30 high: entry 0
  // starts at 170 and entry 1 at 140.
  EXPECT_EQ(regions.itemScreenRect(1).min, glm::vec2(0, 140));
  // The button below spans y 0 to 200, so it would get this click if the open list did not take it
  // first.
  events.route(PointerAction::Click, {50, 150});  // entry 1, over the button below
  EXPECT_EQ(regions.value(), 1);
  EXPECT_FALSE(regions.isExpanded());
  EXPECT_EQ(underClicks, 0);

  events.route(PointerAction::Click, {50, 215});
  // A click outside the list closes it and keeps the value chosen before.
  events.route(PointerAction::Click, {500, 500});
  EXPECT_FALSE(regions.isExpanded());
  EXPECT_EQ(regions.value(), 1);
  events.route(PointerAction::Click, {50, 100});
  EXPECT_EQ(underClicks, 1) << "closed again, the button below takes clicks";
}

}  // namespace
