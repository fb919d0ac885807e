// Pointer changes and typing reach the widgets through the event system.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/frontend/PointerRouter.h"

namespace {

namespace ui = engine::ui;
using Kind = frontend::PointerChange::Kind;

// The engine is declared first because the event system and the canvas are created from it while
// the members initialise. Both are references to things the engine holds, so they are valid only
// as long as this fixture's engine.
struct UiFixture : ::testing::Test {
  engine::Engine engine;
  ui::EventSystem& events = engine.createObject("EventSystem").addComponent<ui::EventSystem>();
  engine::SceneObject& canvas = engine.createObject("Canvas");

  UiFixture() { canvas.addComponent<ui::Canvas>(); }

  // A widget over [corner, corner + size] in screen pixels (the screen is the reference resolution).
  engine::SceneObject& box(const char* name, glm::vec2 corner, glm::vec2 size) {
    engine::SceneObject& object = engine.createObject(name, &canvas.transform());
    auto& rect = object.addComponent<ui::RectTransform>();
    // With both anchors and the pivot at zero, the size delta is the full size and the anchored
    // position is the corner itself: corner {100, 100} with size {200, 80} covers x 100 to 300 and
    // y 100 to 180.
    rect.setAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect.setPivot({0.0f, 0.0f});
    rect.setSizeDelta(size);
    rect.setAnchoredPosition(corner);
    object.addComponent<ui::Image>();
    return object;
  }
  // The id tells pointers apart, so a press and its release must carry the same one. The default
  // of -1 plays the mouse here.
  void pointer(Kind kind, glm::vec2 at, bool pressed, int id = -1) {
    frontend::routePointers(engine, {{kind, at, id, 0, pressed}});
  }
};

TEST_F(UiFixture, PressAndReleaseOverAButtonClickItAndNotWhenReleasedElsewhere) {
  int clicks = 0;
  box("Play", {100.0f, 100.0f}, {200.0f, 80.0f}).addComponent<ui::Button>().onClick().addListener([&] { ++clicks; });
  pointer(Kind::Press, {150.0f, 120.0f}, true);
  pointer(Kind::Release, {160.0f, 130.0f}, false);
  EXPECT_EQ(clicks, 1);
  pointer(Kind::Press, {150.0f, 120.0f}, true, 3);
  // This point lies outside the button's 100 to 300 by 100 to 180, so the press made inside it
  // must not count as a click.
  pointer(Kind::Release, {700.0f, 600.0f}, false, 3);
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiFixture, MovesWhilePressedDragASlider) {
  auto& slider = box("Volume", {0.0f, 0.0f}, {400.0f, 40.0f}).addComponent<ui::Slider>();
  pointer(Kind::Press, {100.0f, 20.0f}, true);
  // The slider starts at x 0 and is 400 wide, so x 300 gives 300 / 400 = 0.75.
  pointer(Kind::Move, {300.0f, 20.0f}, true);
  EXPECT_NEAR(slider.value(), 0.75f, 1e-3f);
  pointer(Kind::Release, {300.0f, 20.0f}, false);
  // If this unpressed move still dragged, the value would fall to about 20 / 400 = 0.05.
  pointer(Kind::Move, {20.0f, 20.0f}, false);
  EXPECT_NEAR(slider.value(), 0.75f, 1e-3f) << "a hovering mouse drags nothing";
}

TEST_F(UiFixture, TypingGoesToTheFocusedFieldOnly) {
  engine::SceneObject& object = box("Password", {0.0f, 0.0f}, {300.0f, 40.0f});
  auto& field = object.addComponent<ui::InputField>();
  auto& shown = engine.createObject("Text", &object.transform()).addComponent<ui::Text>();
  field.setTextComponent(&shown);
  field.setContentType(ui::ContentType::Password);
  std::string ended;
  field.onEndEdit().addListener([&](const std::string& text) { ended = text; });

  // Nothing has focus yet, so this text is dropped and not kept for later; it must not turn up
  // once the field is clicked.
  frontend::typeIntoFocusedField(engine, "lost", {});
  EXPECT_EQ(field.text(), "");
  EXPECT_FALSE(frontend::textFieldFocused(engine));
  pointer(Kind::Press, {10.0f, 10.0f}, true);
  pointer(Kind::Release, {10.0f, 10.0f}, false);
  ASSERT_TRUE(frontend::textFieldFocused(engine));
  // The text is applied before the key. Four characters in five bytes go in and the last one is
  // removed, which leaves three characters in four bytes; the mask shows one star per character,
  // so three and not four.
  frontend::typeIntoFocusedField(engine, "p\xC3\xA4ss", {"backspace"});
  EXPECT_EQ(field.text(), "p\xC3\xA4s") << "backspace removes one character, not one byte";
  EXPECT_EQ(shown.text(), "***");
  frontend::typeIntoFocusedField(engine, "", {"return"});
  EXPECT_EQ(ended, "p\xC3\xA4s");
  EXPECT_FALSE(frontend::textFieldFocused(engine));
}

}  // namespace
