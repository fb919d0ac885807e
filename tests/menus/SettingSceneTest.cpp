/*
 * Loads the registered settings scene and works it with routed clicks, then reads the panels, a
 * label and the static tint value. Widgets are found by their path below Canvas/Settings, so the
 * test depends on the object names in that scene.
 */
#include <stdexcept>
#include <string>

#include "MenuFixture.h"
#include "content/scenes/SceneRegistration.h"
#include "foundation/SceneCatalogue.h"
#include "menus/DisplayManager.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace {

using engine::ui::PointerAction;
using menus::DisplayManager;

// The game's settings scene, operated through the pointer as a player would.
class SettingSceneTest : public menutest::MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    DisplayManager::TintSlidervalue = 0;
    content::registerScenes(engine_->scenes());
    engine_->scenes().loadScene(foundation::scenes::Setting);
    // Two frames pass before the event system is fetched; the test itself checks that one was
    // found.
    engine_->step(frame);
    engine_->step(frame);
    events_ = engine::ui::EventSystem::current(*engine_);
  }
  // The tint value is static and would otherwise carry over into the next test.
  void TearDown() override { DisplayManager::TintSlidervalue = 0; }

  engine::SceneObject& object(const std::string& name) const {
    const engine::SceneObject* canvas = engine_->find("Canvas");
    engine::Transform* found = canvas != nullptr ? canvas->transform().find("Settings/" + name) : nullptr;
    // A wrong path throws with its name in the message, so callers can use the returned reference
    // without a null check.
    if (found == nullptr) throw std::logic_error("no Canvas/Settings/" + name);
    return found->sceneObject();
  }
  // Taps a widget at a fraction of its width, at mid height.
  void tap(const std::string& name, float across = 0.5f) {
    const engine::ui::Rect rect = object(name).getComponent<engine::ui::RectTransform>()->worldRect();
    events_->route(PointerAction::Click, {rect.min.x + rect.size.x * across, rect.center().y});
  }
  std::string tabs() const {
    std::string shown;
    // One place per panel in a fixed order, with a dash for a hidden one: only audio open gives
    // "-a-".
    for (const char* panel : {"display", "audio", "controls"}) shown += object(panel).activeSelf() ? panel[0] : '-';
    return shown;
  }

  engine::ui::EventSystem* events_ = nullptr;
};

TEST_F(SettingSceneTest, TabsSwitchPanelsAndTheTintSliderStoresAWholeNumber) {
  ASSERT_NE(events_, nullptr);
  EXPECT_EQ(tabs(), "d--");
  tap("AudioTab");
  EXPECT_EQ(tabs(), "-a-");
  tap("ControlsTab");
  EXPECT_EQ(tabs(), "--c");
  tap("DisplayTab");
  EXPECT_EQ(tabs(), "d--");

  tap("display/Tint", 0.25f);
  // A click a quarter of the way along a range of -100 to 100 gives -100 + 0.25 * 200 = -50.
  EXPECT_EQ(DisplayManager::TintSlidervalue, -50);
  EXPECT_EQ(object("Version").getComponent<engine::ui::Text>()->text(), "Demo version: 1.0");

  tap("Back");
  // activeInHierarchy is also false when only a parent is hidden, so this holds whether Back hides
  // the panel or the screen around it.
  EXPECT_FALSE(object("display").activeInHierarchy());
}

}  // namespace
