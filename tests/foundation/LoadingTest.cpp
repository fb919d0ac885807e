/*
 * Checks the percent text and the two loading screens that display it, SplashlManager and
 * LevelManager. A shared fixture builds a scene with a hidden panel, a bar and a label, and the
 * tests then step frame by frame, comparing the display with the known loading progress. The
 * loaders scale that progress so that 0.9 shows as full.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/LevelManager.h"
#include "foundation/LoadingRoutine.h"
#include "foundation/SplashlManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace {

using foundation::PercentForm;
using foundation::percentText;

TEST(LoadingRoutine, PercentForms) {
  // Whole rounds to an integer, with ties going to the even neighbour. Decimal keeps up to seven
  // significant digits and drops trailing zeros, so 1.0 gives "100%" and 0.125 gives "12.5%".
  const struct {
    float p;
    PercentForm form;
    const char* text;
  } cases[] = {
      {0.0f, PercentForm::Whole, "0%"},
      {0.5f, PercentForm::Whole, "50%"},
      {1.0f, PercentForm::Whole, "100%"},
      {0.025f, PercentForm::Whole, "2%"},   // 2.5: the even neighbour
      {0.035f, PercentForm::Whole, "4%"},   // 3.5
      {0.125f, PercentForm::Whole, "12%"},  // 12.5
      {0.375f, PercentForm::Whole, "38%"},  // 37.5
      {0.126f, PercentForm::Whole, "13%"},
      {0.5f / 0.9f, PercentForm::Decimal, "55.55556%"},
      {1.0f, PercentForm::Decimal, "100%"},
      {0.0f, PercentForm::Decimal, "0%"},
      {0.125f, PercentForm::Decimal, "12.5%"},
  };
  for (const auto& c : cases) EXPECT_EQ(percentText(c.p, c.form), c.text) << c.p;
}

// A scene with a loader behaviour and its overlay, and the sign-in scene it loads. Loads take two
// frames, so the progress reads 0.45 after the first and 0.9 after the second.
template <class Loader>
class LoaderScene : public ::testing::Test {
 protected:
  LoaderScene() {
    engine.scenes().setLoadingFrames(2);
    // The builder runs when the scene loads, which is in the first frame() and not in this
    // constructor; until then the three references are empty.
    engine.scenes().registerScene(0, "Splash", [this](engine::Scene& scene) {
      engine::SceneObject& panelObject = scene.createObject("loadingPanel");
      panelObject.setActive(false);
      // The loader gets an object of its own outside the panel, so it is not inactive along with
      // it.
      Loader& loader = scene.createObject("Loader").template addComponent<Loader>();
      auto& image = scene.createObject("loadingBar", &panelObject.transform()).template addComponent<engine::ui::Image>();
      image.setType(engine::ui::ImageType::Filled);
      auto& label = scene.createObject("loadingText", &panelObject.transform()).template addComponent<engine::ui::Text>();
      loader.loadingPanel = panel = panelObject;
      loader.loadingBar = bar = image;
      loader.loadingText = text = label;
    });
    engine.scenes().registerScene(1, "LoginScreen", [](engine::Scene&) {});
    engine.scenes().loadScene(0);
  }

  void frame() { engine.step(1.0f / 60); }
  // The references turn empty once their objects are gone; -1 and "(gone)" cannot be mistaken for
  // a real reading.
  float fill() const { return bar ? bar->fillAmount() : -1.0f; }
  std::string shown() const { return text ? text->text() : "(gone)"; }

  engine::Ref<engine::SceneObject> panel;
  engine::Ref<engine::ui::Image> bar;
  engine::Ref<engine::ui::Text> text;
  engine::Engine engine;
};

using SplashTest = LoaderScene<foundation::SplashlManager>;
using LevelManagerTest = LoaderScene<foundation::LevelManager>;

TEST_F(SplashTest, ShowsTheProgressUntilTheSignInSceneActivates) {
  frame();  // the splash loads and its behaviour starts the routine
  ASSERT_TRUE(panel);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(fill(), 0.0f);
  EXPECT_EQ(shown(), "0%");
  EXPECT_EQ(engine.preferences().getString("SelectedToggle"), "Automatic");

  frame();
  // Progress 0.45 divided by 0.9 is 0.5; the division need not be exact in floats, hence the
  // tolerant comparison.
  EXPECT_FLOAT_EQ(fill(), 0.5f);
  EXPECT_EQ(shown(), "50%");
  frame();
  EXPECT_EQ(fill(), 1.0f);
  EXPECT_EQ(shown(), "100%");

  // The full bar stays visible for one frame, and the scene changes in the next.
  frame();
  EXPECT_EQ(engine.scenes().activeScene().buildIndex(), 1);
}

TEST_F(SplashTest, ResetsTheControlModeOnEveryLaunch) {
  // Stored before the first frame, so the splash finds an existing choice and must overwrite it.
  engine.preferences().setString("SelectedToggle", "Tilt");
  frame();
  EXPECT_EQ(engine.preferences().getString("SelectedToggle"), "Automatic");
}

TEST_F(LevelManagerTest, ShowsTheDecimalPercent) {
  frame();
  frame();
  // 0.45 / 0.9 shows as "50%" even in the decimal form, because no fraction is left to print.
  EXPECT_EQ(shown(), "50%");
  frame();
  EXPECT_EQ(shown(), "100%");
  frame();
  EXPECT_EQ(engine.scenes().activeScene().name(), "LoginScreen");
}

}  // namespace
