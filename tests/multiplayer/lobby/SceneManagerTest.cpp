/*
 * Runs the lobby's race loader against an engine whose catalogue holds the track screen and ten
 * empty race scenes. Each test writes a city and a track number into the preferences, builds a
 * loader with its overlay, calls OnInit and then steps the engine frame by frame. One test follows
 * the load to its end, checking the scene reached, the log lines and the progress shown on the
 * way. The other uses pairs that have no race, and expects the track screen to stay, the overlay
 * to stay hidden and an error to be logged. The preferences must be set before OnInit, since they
 * are the only way the choice is passed in.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "foundation/PreferenceKeys.h"
#include "multiplayer/lobby/SceneManager_.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace multiplayer::test {
namespace {

constexpr float frame = 1.0f / 60.0f;

// The track screen with the loader and its overlay, over a catalogue of every race scene.
class SceneManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Scene 5 is the one active when a test starts, so still finding build index 5 later means
    // nothing was loaded.
    engine.scenes().registerScene(5, "track", [](engine::Scene&) {});
    const std::pair<int, const char*> races[]{{7, "GamePlay"},   {10, "GamePlay2"}, {11, "GamePlay3"}, {12, "GamePlay4"},
                                              {13, "GamePlay5"},  {14, "GamePlay6"}, {15, "GamePlay7"}, {16, "Desert0"},
                                              {17, "NewYork"},    {18, "GamePlay8"}};
    for (const auto& [index, name] : races) engine.scenes().registerScene(index, name, [](engine::Scene&) {});
    engine.scenes().loadScene(5);
    engine.step(frame);
  }

  // Builds a fresh loader in whichever scene is active. The text and the fill are children of the
  // panel, so they are shown and hidden with it. The closing step gives the engine one frame with
  // the new objects before a test calls OnInit.
  SceneManager_& makeLoader() {
    engine::SceneObject& object = engine.createObject("SceneManager");
    auto& loader = object.addComponent<SceneManager_>();
    engine::SceneObject& panel = engine.createObject("Loading");
    // Hidden at first, so that an active panel after OnInit can only come from the load, and an
    // inactive one shows that a refused pair left it alone.
    panel.setActive(false);
    loader.loadingPanel = panel;
    loader.loadingText = engine.createObject("Percent", &panel.transform()).addComponent<engine::ui::Text>();
    loader.loadingFill = engine.createObject("Fill", &panel.transform()).addComponent<engine::ui::Image>();
    engine.step(frame);
    return loader;
  }

  engine::Engine engine{engine::EngineOptions{3, {}, "1.0", false}};
};

TEST_F(SceneManagerTest, EachCityAndTrackLoadsItsRaceSceneWithTheOverlay) {
  struct Case {
    int city;
    int count;
    std::optional<int> index;  // none: loaded by name
    const char* scene;
    const char* cityLine;
  };
  // GamePlay7 is reached in two ways: city 0 with track 6 loads it by name and leaves LevelIndex
  // alone, while city 1 with track 0 loads it through index 15.
  const std::vector<Case> cases{{0, 0, 7, "GamePlay", "Baltimore"},
                                {0, 1, 10, "GamePlay2", "Baltimore"},
                                {0, 2, 11, "GamePlay3", "Baltimore"},
                                {0, 3, 12, "GamePlay4", "Baltimore"},
                                {0, 4, 13, "GamePlay5", "Baltimore"},
                                {0, 5, 14, "GamePlay6", "Baltimore"},
                                {0, 6, std::nullopt, "GamePlay7", "Baltimore"},
                                {0, 7, std::nullopt, "GamePlay8", "Baltimore"},
                                {1, 0, 15, "GamePlay7", "Los Angeles"},
                                {2, 0, 16, "Desert0", "Desert"},
                                {3, 0, 17, "NewYork", "new york"}};
  // The track screen is not reloaded between cases, so each one starts in the scene the last one
  // reached. Neighbouring cases must therefore name different scenes: with two equal ones in a row
  // the waiting loop would end at once and no progress would be recorded.
  for (const Case& c : cases) {
    SCOPED_TRACE("city " + std::to_string(c.city) + " track " + std::to_string(c.count));
    // Seven more cases log the same city line as the first, so without clearing, an old
    // "Baltimore" could satisfy a later check.
    engine.log().capture().clear();
    engine.preferences().setInt(foundation::keys::IndexCity, c.city);
    engine.preferences().setInt(foundation::keys::Count, c.count);
    SceneManager_& loader = makeLoader();
    ASSERT_EQ(SceneManager_::Instance.get(), &loader);
    // These references are held apart from the loader and tested before each read, because the
    // scene change can remove the overlay while the loop is still running.
    engine::Ref<engine::ui::Text> text = loader.loadingText;
    engine::Ref<engine::ui::Image> fill = loader.loadingFill;
    // For a race loaded by name the expected index falls back to this value, so the check becomes
    // "unchanged".
    const int indexBefore = loader.LevelIndex;
    loader.OnInit();
    EXPECT_EQ(loader.LevelIndex, c.index.value_or(indexBefore)) << "a race loaded by name leaves the index";
    EXPECT_TRUE(loader.loadingPanel->activeSelf());
    EXPECT_TRUE(engine.log().capture().contains(engine::LogLevel::Info,
                                                "Count " + std::to_string(c.count) + "Index  " + std::to_string(c.city)));
    EXPECT_TRUE(engine.log().capture().contains(engine::LogLevel::Info, c.cityLine));

    std::vector<std::string> shown;
    float lastFill = 0.0f;
    // Stops at the first frame in which the wanted scene is active, and gives up after 30 frames,
    // half a second of game time, so a load that never finishes fails below instead of hanging.
    for (int i = 0; i < 30 && engine.scenes().activeScene().name() != c.scene; ++i) {
      engine.step(frame);
      // Only changes are kept, so two entries mean the text changed at least once during the load.
      if (text && (shown.empty() || shown.back() != text->text())) shown.push_back(text->text());
      if (fill) lastFill = fill->fillAmount();
    }
    EXPECT_EQ(engine.scenes().activeScene().name(), c.scene);
    // Must be an ASSERT: front() and back() below are undefined on an empty vector.
    ASSERT_GE(shown.size(), 2u);
    EXPECT_NE(shown.front(), "100%");
    EXPECT_EQ(shown.back(), "100%");
    EXPECT_FLOAT_EQ(lastFill, 1.0f);
  }
}

TEST_F(SceneManagerTest, APairWithoutASceneLoadsNothingAndSaysSo) {
  // Track 8 is one past city 0's last track, 7; city 1 has only track 0; city 4 is one past the
  // last city, 3.
  for (auto [city, count] : {std::pair{0, 8}, std::pair{1, 1}, std::pair{4, 0}}) {
    SCOPED_TRACE("city " + std::to_string(city) + " track " + std::to_string(count));
    engine.preferences().setInt(foundation::keys::IndexCity, city);
    engine.preferences().setInt(foundation::keys::Count, count);
    SceneManager_& loader = makeLoader();
    loader.OnInit();
    // Ten frames give a load that was started by mistake time to show itself.
    for (int i = 0; i < 10; ++i) engine.step(frame);
    EXPECT_EQ(engine.scenes().activeScene().buildIndex(), 5);
    EXPECT_FALSE(loader.loadingPanel->activeSelf());
    EXPECT_TRUE(engine.log().capture().contains(engine::LogLevel::Error, "no single-player race scene"));
  }
}

}  // namespace
}  // namespace multiplayer::test
