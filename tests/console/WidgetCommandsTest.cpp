/*
 * Drives the console's widget commands against a canvas built in code and checks what the widgets,
 * their listeners and the output streams got. A test adds its widgets, runs a script that names
 * them by path from the canvas, such as Canvas/Play, and then compares. A run steps the engine by
 * a sixtieth of a second per frame. Pointer and widget state live in the engine, so one run can
 * press and a later one let go.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/console/CommandRegistry.h"
#include "platform/console/Session.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"

namespace {

using engine::SceneObject;
namespace ui = engine::ui;

// Notes the pointer calls its object gets.
struct PointerNotes : engine::Behaviour {
  std::vector<std::string> calls;
  void onPointerDown(const engine::PointerEvent&) override { calls.push_back("down"); }
  void onPointerUp(const engine::PointerEvent&) override { calls.push_back("up"); }
  void onPointerClick(const engine::PointerEvent&) override { calls.push_back("click"); }
};

// Notes each drag's position and the pointer's motion axis as the frames read it.
struct DragNotes : engine::Behaviour {
  std::vector<float> dragsAtX;
  // Gets one entry per frame, also without a drag, so its size counts the frames.
  std::vector<float> motion;
  bool released = false;
  void onDrag(const engine::PointerEvent& event) override { dragsAtX.push_back(event.position.x); }
  void update() override {
    motion.push_back(engine().input().getAxis("Mouse X"));
    // Latched, because the button-up shows for one frame and the next frame would overwrite it
    // with false.
    released = released || engine().input().getMouseButtonUp(0);
  }
};

// One canvas with a widget of each kind, side by side, each with an image to be hit.
class WidgetCommandsTest : public ::testing::Test {
 protected:
  // No camera is made here; the refused drag of an object off the canvas relies on that.
  WidgetCommandsTest() {
    engine.createObject("EventSystem").addComponent<ui::EventSystem>();
    canvas = &engine.createObject("Canvas");
    canvas->addComponent<ui::RectTransform>();
    canvas->addComponent<ui::Canvas>();
    console::addCoreCommands(registry);
  }

  // The box is 100 wide, so widgets at -300 and 300 cannot cover each other. With no other widget
  // component on the object, print shows its image.
  SceneObject& widget(const std::string& name, float x) {
    SceneObject& object = engine.createObject(name, &canvas->transform());
    auto& rect = object.addComponent<ui::RectTransform>();
    rect.setSize({100.0f, 40.0f});
    rect.setAnchoredPosition({x, 0.0f});
    object.addComponent<ui::Image>();
    return object;
  }

  // Neither stream is cleared between runs, so a test that compares after several runs clears them
  // or expects the sum.
  int run(const std::string& script) {
    console::Session session(engine, registry, [this] { engine.step(1.0f / 60); }, out, err);
    std::istringstream in(script);
    return session.run(in);
  }

  engine::Engine engine;
  console::CommandRegistry registry;
  SceneObject* canvas = nullptr;
  std::ostringstream out;
  std::ostringstream err;
};

TEST_F(WidgetCommandsTest, ClicksReachButtonsThatAPlayerCouldPress) {
  int clicks = 0;
  auto& play = widget("Play", -300.0f).addComponent<ui::Button>();
  play.onClick().addListener([&] { ++clicks; });
  SceneObject& hidden = widget("Hidden", 300.0f);
  // Adds 100 so that a click reaching the hidden button could not be mistaken for one on Play.
  hidden.addComponent<ui::Button>().onClick().addListener([&] { clicks += 100; });
  hidden.setActive(false);

  EXPECT_EQ(run("click Canvas/Play\nclick Canvas/Hidden\n"), 0) << err.str();
  EXPECT_EQ(clicks, 1);
  play.setInteractable(false);
  // Clicking a button that takes no input is no error: the status stays 0 and the count stays 1.
  // Print shows the button, not the image that the object has too.
  EXPECT_EQ(run("click Canvas/Play\nprint Canvas/Play\nprint Canvas/Hidden\n"), 0);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(out.str(), "Canvas/Play: button interactable=0 active=1\nCanvas/Hidden: button interactable=1 active=0\n");
}

TEST_F(WidgetCommandsTest, PressHoldsThePointerDownUntilUnpress) {
  auto& pedal = widget("Pedal", 0.0f).addComponent<PointerNotes>();
  EXPECT_EQ(run("press Canvas/Pedal\nframes 3\n"), 0);
  EXPECT_EQ(pedal.calls, (std::vector<std::string>{"down"}));
  EXPECT_EQ(run("unpress Canvas/Pedal\n"), 0);
  EXPECT_EQ(pedal.calls, (std::vector<std::string>{"down", "up", "click"}));
}

TEST_F(WidgetCommandsTest, DragMovesThePointerFromTheWidgetOverItsFramesAndLetsGoAtTheEnd) {
  SceneObject& pad = widget("Pad", 0.0f);
  auto& notes = pad.addComponent<DragNotes>();
  const float centre = pad.getComponent<ui::RectTransform>()->worldRect().center().x;
  EXPECT_EQ(run("drag Canvas/Pad 100 0 4\n"), 0) << err.str();
  ASSERT_EQ(notes.dragsAtX.size(), 4u);
  EXPECT_FLOAT_EQ(notes.dragsAtX.back(), centre + 100.0f);
  ASSERT_EQ(notes.motion.size(), 4u) << "one frame per step";
  // 100 pixels over 4 frames are 25 per frame, which the axis reports scaled by mouseAxisPerPixel.
  for (const float axis : notes.motion) EXPECT_FLOAT_EQ(axis, 25.0f * engine::Input::mouseAxisPerPixel);
  // The button is let go after the last of the four frames, so none of them has seen it yet.
  EXPECT_FALSE(notes.released);
  EXPECT_EQ(run("frames 1\n"), 0);
  EXPECT_TRUE(notes.released) << "the next frame sees the button let go";
  EXPECT_FLOAT_EQ(notes.motion.back(), 0.0f);

  // Has no canvas above it, so dragging it asks for a main camera, and the engine has none.
  engine.createObject("Loose");
  const struct {
    const char* script;
    int status;
    const char* message;
  } refused[] = {{"drag Canvas/Pad 10 0 0\n", 2, "at least one frame"},
                 {"drag Loose 10 0\n", 1, "no main camera"}};
  for (const auto& c : refused) {
    err.str("");
    EXPECT_EQ(run(c.script), c.status) << c.script;
    EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
  }
}

TEST_F(WidgetCommandsTest, TypeReplacesTheTextAsTypingWould) {
  auto& field = widget("Email", 0.0f).addComponent<ui::InputField>();
  field.setText("old");
  std::vector<std::string> changes;
  std::string ended;
  // Added after setText, so the old text does not show up among the changes.
  field.onValueChanged().addListener([&](const std::string& t) { changes.push_back(t); });
  field.onEndEdit().addListener([&](const std::string& t) { ended = t; });

  EXPECT_EQ(run("type Canvas/Email \"a b@c.d\"\nprint Canvas/Email\n"), 0) << err.str();
  EXPECT_EQ(field.text(), "a b@c.d");
  // Just the last change is compared, which leaves typing free to report steps on the way.
  EXPECT_EQ(changes.back(), "a b@c.d");
  EXPECT_EQ(ended, "a b@c.d");
  EXPECT_FALSE(field.isFocused());
  EXPECT_EQ(out.str(), "Canvas/Email: a b@c.d\n");

  field.setInteractable(false);
  // A field that takes no input fails the command with status 1 and keeps its text.
  EXPECT_EQ(run("type Canvas/Email other\n"), 1);
  EXPECT_EQ(field.text(), "a b@c.d");
}

TEST_F(WidgetCommandsTest, ToggleSetsTheStateThroughATap) {
  auto& remember = widget("Remember", 0.0f).addComponent<ui::Toggle>();
  int changes = 0;
  remember.onValueChanged().addListener([&](bool) { ++changes; });

  // The second command must leave the toggle alone: another tap would turn it off again and count
  // 2 changes.
  EXPECT_EQ(run("toggle Canvas/Remember on\ntoggle Canvas/Remember on\nprint Canvas/Remember\n"), 0) << err.str();
  EXPECT_TRUE(remember.isOn());
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(out.str(), "Canvas/Remember: toggle on=1\n");

  remember.setInteractable(false);
  // A well-formed command that has no effect gives 1; an argument that is neither on nor off gives
  // 2.
  EXPECT_EQ(run("toggle Canvas/Remember off\n"), 1);
  EXPECT_NE(err.str().find("the toggle did not turn off"), std::string::npos) << err.str();
  EXPECT_EQ(run("toggle Canvas/Remember maybe\n"), 2);
}

TEST_F(WidgetCommandsTest, PrintShowsWhatAPlayerSees) {
  auto& title = engine.createObject("Title", &canvas->transform()).addComponent<ui::Text>();
  title.setText("<color=#FF0000>Sign</color> in");
  ui::Image* bar = widget("Bar", 0.0f).getComponent<ui::Image>();
  ASSERT_NE(bar, nullptr);
  bar->setFillAmount(0.25f);
  engine.createObject("Empty", &canvas->transform());

  // Print and expect both work on the text without its colour tags.
  EXPECT_EQ(run("print Canvas/Title\nprint Canvas/Bar\nprint Canvas/Empty\nexpect Canvas/Title \"Sign in\"\n"), 0)
      << err.str();
  EXPECT_EQ(out.str(), "Canvas/Title: Sign in\nCanvas/Bar: image fill=0.25 active=1\nCanvas/Empty: object active=1\n");
}

TEST_F(WidgetCommandsTest, RefusesWhatIsNotThatWidget) {
  // An image alone makes a widget on a canvas, but neither an input field nor a toggle.
  widget("Picture", 0.0f);
  engine.createObject("Loose");
  const struct {
    const char* script;
    const char* message;
  } cases[] = {
      {"click Loose\n", "'Loose' is not a widget on a canvas"},
      {"type Canvas/Picture text\n", "'Canvas/Picture' is not an input field"},
      {"toggle Canvas/Picture on\n", "'Canvas/Picture' is not a toggle"},
  };
  for (const auto& c : cases) {
    err.str("");
    EXPECT_EQ(run(c.script), 2) << c.script;
    EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
  }
}

}  // namespace
