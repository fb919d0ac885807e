/*
 * Shows message boxes over a menu and presses their buttons through the event system, so that hit
 * testing, focus and removal are exercised together. The fixture puts a click-counting button
 * under the boxes, and tests read that counter to tell whether a click stopped at the box. A box
 * stops being the active one as soon as a button is tapped, while its object is looked for only
 * after one more frame.
 */
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "MenuFixture.h"
#include "menus/MessageBox.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/kit/AssetFolder.h"
#include "platform/kit/KitSettings.h"

namespace {

using engine::ui::PointerAction;
using menus::MessageBox;

// A menu with a full-screen button under where boxes appear, so a tap that leaks through the box
// shows up as a menu click.
class MessageBoxTest : public menutest::MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    events_ = &engine_->createObject("EventSystem").addComponent<engine::ui::EventSystem>();
    engine::SceneObject& canvas = engine_->createObject("Menu");
    canvas.addComponent<engine::ui::RectTransform>();
    canvas.addComponent<engine::ui::Canvas>();
    engine::SceneObject& behind = engine_->createObject("Behind", &canvas.transform());
    behind.addComponent<engine::ui::RectTransform>().setSize({1280.0f, 720.0f});
    behind.addComponent<engine::ui::Image>();
    behind.addComponent<engine::ui::Button>().onClick().addListener([this] { ++menuClicks_; });
  }

  // Taps the centre of a widget as a player would.
  void tap(const engine::ui::Button& button) {
    // The click goes to a position, not to the button itself, so a widget covering the button
    // would get it instead.
    const glm::vec2 centre = button.getComponent<engine::ui::RectTransform>()->worldRect().center();
    events_->route(PointerAction::Click, centre);
  }

  static const std::string& caption(const engine::Ref<engine::ui::Text>& text) { return text->text(); }

  engine::ui::EventSystem* events_ = nullptr;
  int menuClicks_ = 0;
};

TEST_F(MessageBoxTest, AMessageAloneHasTheSingleFocusedButtonOK) {
  // With no actions or captions given, the cancel button serves as OK and the apply button is
  // switched off.
  MessageBox* box = MessageBox::Show("Wrong password");
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(MessageBox::HasActiveMessageBox());
  EXPECT_EQ(MessageBox::ActiveMessageBox(), box);
  EXPECT_EQ(caption(box->MessageText), "Wrong password");
  EXPECT_EQ(caption(box->CancelButtonText), "OK");
  EXPECT_FALSE(box->ApplyButton->sceneObject().activeInHierarchy());
  EXPECT_TRUE(box->CancelButton->sceneObject().activeInHierarchy());
  EXPECT_EQ(events_->selectedSceneObject(), &box->CancelButton->sceneObject());

  tap(*box->CancelButton);
  EXPECT_FALSE(MessageBox::HasActiveMessageBox());
  EXPECT_EQ(menuClicks_, 0);
  // The active box was cleared within the tap; the object itself is expected to be gone only after
  // this frame.
  engine_->step(frame);
  EXPECT_EQ(engine_->find("MessageBox(Clone)"), nullptr);
}

TEST_F(MessageBoxTest, EachButtonRunsOnlyItsOwnActionAndRemovesTheBox) {
  struct Case {
    const char* name;
    bool pressApply;
    std::vector<std::string> expected;
  };
  // Both cases share one engine, so the first box has to be gone before the second is shown; the
  // step at the end of the loop gives it the frame it needs.
  for (const Case& c : {Case{"apply", true, {"apply"}}, Case{"cancel", false, {"cancel"}}}) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> ran;
    MessageBox* box = MessageBox::Show(
        "Leave the room?", [&] { ran.push_back("apply"); }, [&] { ran.push_back("cancel"); }, "Leave", "Stay");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(caption(box->ApplyButtonText), "Leave");
    EXPECT_EQ(caption(box->CancelButtonText), "Stay");
    ASSERT_TRUE(box->ApplyButton->sceneObject().activeInHierarchy());
    tap(c.pressApply ? *box->ApplyButton : *box->CancelButton);
    EXPECT_EQ(ran, c.expected);
    EXPECT_FALSE(MessageBox::HasActiveMessageBox());
    engine_->step(frame);
  }
}

TEST_F(MessageBoxTest, TheBoxIsModalOverTheMenu) {
  ASSERT_NE(MessageBox::Show("Connecting"), nullptr);
  // The point lies on the large button behind, so a count of zero means that the box took the
  // click.
  events_->route(PointerAction::Click, {20.0f, 20.0f});  // a corner of the screen, away from the panel
  EXPECT_EQ(menuClicks_, 0);
  EXPECT_TRUE(MessageBox::HasActiveMessageBox());
}

TEST_F(MessageBoxTest, AnActionMayShowTheNextBox) {
  // The empty first action belongs to Apply; the one that opens the next box belongs to Cancel,
  // which is the button tapped here.
  MessageBox* first = MessageBox::Show("Saved", {}, [] { MessageBox::Show("And synced"); }, "Apply", "OK");
  ASSERT_NE(first, nullptr);
  tap(*first->CancelButton);
  // The second box appears from inside the first one's click, so closing the first must not clear
  // the active box afterwards.
  ASSERT_TRUE(MessageBox::HasActiveMessageBox());
  EXPECT_EQ(caption(MessageBox::ActiveMessageBox()->MessageText), "And synced");
}

TEST_F(MessageBoxTest, WithoutItsTemplateShowSaysSoAndShowsNothing) {
  std::ifstream file(kit::assetFolder() / "Settings.json");
  nlohmann::json settings = nlohmann::json::parse(file);
  settings["ResourcesSettings"]["MessageBoxTemplate"] = "NoSuchBox";
  // The template name is changed in a parsed copy and loaded as text, so the file on disk stays as
  // it is.
  kit::KitSettings::loadText(settings.dump());
  MessageBox* box = MessageBox::Show("Lost connection");
  // The settings are static state that later tests read too, so the real file is loaded again
  // before the checks.
  kit::KitSettings::loadFile(kit::assetFolder() / "Settings.json");
  EXPECT_EQ(box, nullptr);
  EXPECT_FALSE(MessageBox::HasActiveMessageBox());
  EXPECT_TRUE(engine_->log().capture().contains(engine::LogLevel::Error, "NoSuchBox"));
}

}  // namespace
