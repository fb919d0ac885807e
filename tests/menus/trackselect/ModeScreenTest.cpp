/*
 * Runs the mode screen inside a small engine scene and checks what it shows, what it stores and
 * which scene it leads to. SetUp registers build() as the dashboard's scene callback, so a load of
 * that scene makes new objects and repoints the fixture's pointers. Tests tap a button through the
 * event system or call the screen directly, then step frames until the scene change lands. The
 * results are read from the labels, the preferences and the active scene.
 */
#include <gtest/gtest.h>

#include <string>

#include "LoginFramwork/SignInController.h"
#include "engine-ui/UiScene.h"
#include "foundation/SceneCatalogue.h"
#include "menus/trackselect/LoadTrackSelectionScreen.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

namespace {

namespace s = foundation::scenes;
using Screen = menus::LoadTrackSelectionScreen;
using SignIn = Orvane::Script::LoginFramwork::Login::SignInController;

// The dashboard with its two mode buttons routed to the mode screen, the overlay and the labels.
struct ModeScreen : ::testing::Test {
  // Name and score are set before the dashboard loads, because the labels are expected to show
  // them after the single frame stepped here.
  void SetUp() override {
    SignIn::playerName = "ada";
    engine.preferences().setInt("Score", 120);
    engine.scenes().setLoadingFrames(3);
    engine.scenes().registerScene(s::DashboardIndex, s::Dashboard, [this](engine::Scene&) { build(); });
    engine.scenes().registerScene(s::Garage, s::vehicleSelection, [](engine::Scene&) {});
    engine.scenes().registerScene(8, s::Setting, [](engine::Scene&) {});
    engine.scenes().loadScene(s::DashboardIndex);
    frames(1);
  }
  // The name is a static member that outlives this engine, so without the clear it would carry
  // over into the next test of the process.
  void TearDown() override { SignIn::playerName.clear(); }

  void build() {
    events = &engine.createObject("EventSystem").addComponent<engine::ui::EventSystem>();
    engine::SceneObject& canvas = uitest::makeCanvas(engine, "Canvas").sceneObject();
    screen = &engine.createObject("ModeScreen").addComponent<Screen>();
    single = &uitest::makePanel(engine, canvas, "Single", {100, 300}, {200, 80});
    multi = &uitest::makePanel(engine, canvas, "Multi", {400, 300}, {200, 80});
    // The listeners capture the fixture and read screen at click time, so after a reload they
    // reach the newest screen.
    single->addComponent<engine::ui::Button>().onClick().addListener([this] { screen->SinglePlayer(); });
    multi->addComponent<engine::ui::Button>().onClick().addListener([this] { screen->Multiplayer(); });
    screen->message = uitest::makeBox(engine, canvas, "message", {0, 680}, {300, 40}).addComponent<engine::ui::Text>();
    screen->Score = uitest::makeBox(engine, canvas, "Score", {980, 680}, {300, 40}).addComponent<engine::ui::Text>();
    engine::SceneObject& panel = uitest::makeBox(engine, canvas, "loadingPanel", {0, 0}, {1280, 720});
    screen->loadingPanel = panel;
    screen->loadingText = uitest::makeBox(engine, panel, "loadingText", {0, 0}, {100, 40}).addComponent<engine::ui::Text>();
    // Hidden at the start, so an active overlay after a tap proves that the screen turned it on.
    panel.setActive(false);
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.step(0.02f);
  }
  void tap(engine::SceneObject& widget) {
    const glm::vec2 at = uitest::get<engine::ui::RectTransform>(widget).worldRect().center();
    events->route(engine::ui::PointerAction::Down, at);
    events->route(engine::ui::PointerAction::Up, at);
  }
  int activeIndex() { return engine.scenes().activeScene().buildIndex(); }

  engine::Engine engine{engine::EngineOptions{1u, {}, "test", false}};
  engine::ui::EventSystem* events = nullptr;
  Screen* screen = nullptr;
  engine::SceneObject* single = nullptr;
  engine::SceneObject* multi = nullptr;
};

TEST_F(ModeScreen, StartingShowsTheSignedInNameAndTheCoinBalance) {
  EXPECT_EQ(screen->message->text(), "ada");
  EXPECT_EQ(screen->Score->text(), "120");
}

TEST_F(ModeScreen, EachModeButtonStoresItsModeAndOpensTheGarageWithTheOverlay) {
  struct Mode {
    const char* button;
    const char* stored;
  };
  // Single player stores the screen's mode, here still "Level"; multiplayer stores one space,
  // which differs from an empty or a missing value.
  for (const Mode& mode : {Mode{"Single", "Level"}, Mode{"Multi", " "}}) {
    SCOPED_TRACE(mode.button);
    // The previous pass ended in the Garage, so the dashboard is loaded again, which also renews
    // single and multi.
    engine.scenes().loadScene(s::DashboardIndex);
    frames(1);
    // With the key gone, a tap that stores nothing reads back as "(unset)" and cannot pass on an
    // older value.
    engine.preferences().deleteKey("Singleplayer");
    tap(std::string(mode.button) == "Single" ? *single : *multi);
    EXPECT_EQ(engine.preferences().getString("Singleplayer", "(unset)"), mode.stored);
    frames(1);
    EXPECT_TRUE(screen->loadingPanel->activeSelf());
    frames(6);
    EXPECT_EQ(activeIndex(), s::Garage);
  }
}

TEST_F(ModeScreen, ADifferentModeValueIsStoredAsItStands) {
  screen->mode = "Career";
  screen->SinglePlayer();
  EXPECT_EQ(engine.preferences().getString("Singleplayer"), "Career");
}

TEST_F(ModeScreen, LoadingScenesByNameAndTogglingScreens) {
  engine::SceneObject& store = engine.createObject("Store");
  screen->OnDeactiveScreen(store);
  EXPECT_FALSE(store.activeSelf());
  screen->OnLoadScreen(store);
  EXPECT_TRUE(store.activeSelf());

  screen->OnLoadScene(s::Setting);
  frames(2);
  EXPECT_EQ(engine.scenes().activeScene().name(), s::Setting);
}

TEST_F(ModeScreen, LoadingTheGarageByNameEndsInTheGarage) {
  screen->OnLoadScene(s::vehicleSelection);
  frames(8);
  EXPECT_EQ(activeIndex(), s::Garage);
}

}  // namespace
