/*
 * Runs the popup manager on hand-made panels and labels. The list of opened panels belongs to the
 * component, but the counter is static: it is shared by the labels and outlives an engine. The
 * fixture therefore sets it to 7 beforehand, and the manager's first frame brings it to zero.
 * Panels and labels change within the call, without a frame.
 */
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "menus/PopupManager.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/ui/Text.h"

namespace {

using menus::PopupManager;

class PopupManagerTest : public menutest::MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    PopupManager::i = 7;  // left over from an earlier garage scene
    popups_ = &engine_->createObject("Popups").addComponent<PopupManager>();
  }

  // An item's count label with the inner label its first child's first child carries.
  engine::ui::Text& countLabel(const std::string& name) {
    engine::ui::Text& outer = engine_->createObject(name).addComponent<engine::ui::Text>();
    engine::SceneObject& border = engine_->createObject("Border", &outer.transform());
    engine_->createObject("Inner", &border.transform()).addComponent<engine::ui::Text>();
    return outer;
  }
  static std::string inner(const engine::ui::Text& outer) {
    return outer.transform().child(0)->child(0)->sceneObject().getComponent<engine::ui::Text>()->text();
  }

  PopupManager* popups_ = nullptr;
};

TEST_F(PopupManagerTest, StartResetsTheCounterAndReadsTheOutputNumbers) {
  for (const char* shown : {"12", "-3", "x5", "40"}) {
    popups_->OutputText.emplace_back(engine_->createObject("Out").addComponent<engine::ui::Text>());
    popups_->OutputText.back()->setText(shown);
  }
  // Three slots limit the reading: "12" and "-3" are stored, "x5" leaves the 99 in place, and "40"
  // has no slot to go to.
  popups_->OutputInt = {0, 0, 99};  // the count of numbers to read
  engine_->step(frame);
  EXPECT_EQ(PopupManager::i, 0);
  EXPECT_EQ(popups_->OutputInt, (std::vector<int>{12, -3, 99})) << "text that is no number keeps the old value";
  EXPECT_TRUE(engine_->log().capture().contains(engine::LogLevel::Warning, "\"x5\""));
}

TEST_F(PopupManagerTest, OnePopupIsShownAtATime) {
  engine::SceneObject& paint = engine_->createObject("Paint");
  engine::SceneObject& wheels = engine_->createObject("Wheels");
  popups_->OnOpen(paint);
  popups_->OnOpen(wheels);
  EXPECT_FALSE(paint.activeSelf());
  EXPECT_TRUE(wheels.activeSelf());
  popups_->OnOpen(paint);
  EXPECT_TRUE(paint.activeSelf());
  EXPECT_FALSE(wheels.activeSelf());
  // Each open adds an entry without looking for an earlier one, so the list is paint, wheels,
  // paint.
  EXPECT_EQ(popups_->popupList.size(), 3u) << "the same panel may be listed twice";
  popups_->OnClose(paint);
  EXPECT_FALSE(paint.activeSelf());
}

TEST_F(PopupManagerTest, PlusAndMinusShareOneCounterThatStopsAtZero) {
  // Without this frame the counter would still hold the 7 from SetUp.
  engine_->step(frame);
  engine::ui::Text& nitro = countLabel("Nitro");
  engine::ui::Text& shield = countLabel("Shield");
  popups_->OnMinus(nitro);
  EXPECT_EQ(PopupManager::i, 0);
  EXPECT_EQ(nitro.text(), "") << "nothing to show when the counter did not move";
  popups_->OnPlus(nitro);
  popups_->OnPlus(shield);
  EXPECT_EQ(shield.text(), "2");
  EXPECT_EQ(inner(shield), "2");
  // Only the label passed in is rewritten, so nitro still reads 1 while the shared counter stands
  // at 2.
  EXPECT_EQ(nitro.text(), "1");
  // Counting down from the shared 2, the three calls give 1, 0 and 0, although nitro itself was
  // raised only once.
  popups_->OnMinus(nitro);
  popups_->OnMinus(nitro);
  popups_->OnMinus(nitro);
  EXPECT_EQ(PopupManager::i, 0);
  EXPECT_EQ(nitro.text(), "0");
  EXPECT_EQ(inner(nitro), "0");
}

TEST_F(PopupManagerTest, BackLoadsTheTrackScene) {
  std::vector<std::string> loaded;
  // An empty builder is enough, as the test only needs the scene's name to be reported when it
  // loads.
  engine_->scenes().registerScene(5, "track", [](engine::Scene&) {});
  engine_->scenes().addSceneLoadedListener([&](engine::Scene& scene, engine::LoadSceneMode) { loaded.push_back(scene.name()); });
  popups_->OnBack();
  engine_->step(frame);
  EXPECT_EQ(loaded, (std::vector<std::string>{"track"}));
}

}  // namespace
