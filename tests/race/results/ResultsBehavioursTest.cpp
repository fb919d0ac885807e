// The results subsystem's small behaviours on scenes of their own: the name and coin labels, the
// continue pop-up, the personal-bests window and the press-any-key screen.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "LoginFramwork/SignInController.h"
#include "foundation/PreferenceKeys.h"
#include "foundation/SceneCatalogue.h"
#include "menus/SoundControllerInUI.h"
#include "platform/engine/Engine.h"
#include "platform/engine/media/AudioClip.h"
#include "platform/engine/media/AudioSource.h"
#include "platform/engine/ui/Text.h"
#include "platform/kit/PlayerProfile.h"
#include "race/results/AttentionUI.h"
#include "race/results/BestResultsUI.h"
#include "race/results/LeaderBoardManager.h"
#include "race/results/PlayerContinuse.h"
#include "race/results/ScoreManager.h"

namespace resultstest {
namespace {

using SignIn = Orvane::Script::LoginFramwork::Login::SignInController;

// A scene "Screen" built by the test, and the scenes the behaviours move on to.
class SmallScene : public ::testing::Test {
 protected:
  // Takes build indexes 0 to 2 for empty destination scenes, so arriving in one runs no behaviours
  // of its own and the tests need only read its name. The mobile flag has to be passed here
  // because the engine takes it at construction.
  explicit SmallScene(bool mobile = false) : engine(engine::EngineOptions{3, {}, "test", mobile}) {
    for (const char* name : {foundation::scenes::MainManu, foundation::scenes::LeaderBoard, "Credits"}) {
      engine.scenes().registerScene(next++, name, [](engine::Scene&) {});
    }
  }
  ~SmallScene() override { engine.shutdown(); }

  // Registers "Screen" under a fresh index on each call, so one test can open it repeatedly with a
  // different builder. The builder has run and the behaviours have started by the time this
  // returns, which is why callers can use the pointers it filled in straight away.
  void open(std::function<void(engine::Scene&)> build) {
    engine.scenes().registerScene(next++, "Screen", std::move(build));
    engine.scenes().loadScene("Screen");
    frames(2);
  }
  // Sixty frames make one second, so 5 * 60 stands for five seconds in the tests below.
  void frames(int count) {
    for (int i = 0; i < count; ++i) engine.step(1.0f / 60.0f);
  }
  std::string activeScene() { return engine.scenes().activeScene().name(); }
  // The scene owns the label; the returned reference must not be used once that scene has been
  // left.
  engine::ui::Text& text(engine::Scene& scene, const std::string& name) {
    return scene.createObject(name).addComponent<engine::ui::Text>();
  }

  engine::Engine engine;
  int next = 0;
};

using ScoreLabels = SmallScene;

// The preference changes after the screen has started and one frame is allowed, so a label filled
// in just once at the start would still read 30.
TEST_F(ScoreLabels, ShowTheNameAndFollowTheCoinTotalEveryFrame) {
  SignIn::playerName = "Racer One";
  engine.preferences().setInt(foundation::keys::Score, 30);
  engine::ui::Text* score = nullptr;
  engine::ui::Text* name = nullptr;
  open([&](engine::Scene& scene) {
    auto& labels = scene.createObject("Labels").addComponent<race::ScoreManager>();
    score = &text(scene, "Score");
    name = &text(scene, "Name");
    // The labels are assigned inside the builder so that they are in place before the behaviour
    // starts.
    labels.Score = *score;
    labels.message = *name;
  });
  EXPECT_EQ(name->text(), "Racer One");
  EXPECT_EQ(score->text(), "30");
  engine.preferences().setInt(foundation::keys::Score, 40);
  frames(1);
  EXPECT_EQ(score->text(), "40");
  // The player name is static and outlives the engine, so it is cleared for the tests that follow.
  SignIn::playerName.clear();
}

using ContinuePopup = SmallScene;

// Both buttons run through the same steps by member pointer. OnKeepNext leads to the results and
// OnKeepSave to the main menu, with the pop-up built anew for each.
TEST_F(ContinuePopup, HidesAndGoesOnToResultsOrTheMainMenu) {
  struct Case {
    void (race::PlayerContinuse::*button)();
    const char* scene;
  };
  for (const Case& c : {Case{&race::PlayerContinuse::OnKeepNext, foundation::scenes::LeaderBoard},
                        Case{&race::PlayerContinuse::OnKeepSave, foundation::scenes::MainManu}}) {
    SCOPED_TRACE(c.scene);
    engine::SceneObject* panel = nullptr;
    open([&](engine::Scene& scene) {
      auto& popup = scene.createObject("Continue").addComponent<race::PlayerContinuse>();
      panel = &scene.createObject("PanelContinuse");
      popup.PanelContinuse = *panel;
    });
    race::PlayerContinuse* popup = race::PlayerContinuse::Instance.get();
    ASSERT_NE(popup, nullptr) << "the pop-up claims Instance when it starts";
    (popup->*c.button)();
    // Read before the next frame on purpose: the panel hides within the button call, and after the
    // scene change this pointer would belong to a scene that is gone.
    EXPECT_FALSE(panel->activeSelf());
    frames(1);
    EXPECT_EQ(activeScene(), c.scene);
    EXPECT_EQ(race::PlayerContinuse::Instance.get(), nullptr) << "gone with its scene";
  }
}

// A results screen of the test's own: a row template with only two texts, and no accounts client.
class ResultsWithoutService : public SmallScene {
 protected:
  // The coin total is saved before the scene opens, because the manager shows it and tries to send
  // it as it starts.
  void SetUp() override {
    engine.preferences().setInt(foundation::keys::Score, 70);
    open([this](engine::Scene& scene) {
      manager = &scene.createObject("Results").addComponent<race::LeaderBoardManager>();
      score = &text(scene, "Score");
      manager->Score = *score;
      engine::SceneObject& board = scene.createObject("Board");
      // The manager is handed just the board, so it has to reach both panels through it. Keep them
      // as its children, with these names and in this order.
      fetching = &scene.createObject("Fetching", &board.transform());
      list = &scene.createObject("List", &board.transform());
      list->setActive(false);
      rows = &scene.createObject("Rows", &list->transform());
      engine::SceneObject& row = scene.createObject("Row");
      // The template is kept outside the rows object and inactive, so it neither shows nor adds to
      // the row count.
      row.setActive(false);
      scene.createObject("Position", &row.transform()).addComponent<engine::ui::Text>();
      // There is deliberately no third text for the value; the short-template test relies on this
      // gap.
      scene.createObject("Player", &row.transform()).addComponent<engine::ui::Text>();
      manager->DamageLeaderBoard = board;
      manager->rowParent = *rows;
      manager->rowTemplate = row;
    });
  }

  race::LeaderBoardManager* manager = nullptr;
  engine::ui::Text* score = nullptr;
  engine::SceneObject* fetching = nullptr;
  engine::SceneObject* list = nullptr;
  engine::SceneObject* rows = nullptr;
};

// Each of the two calls, fetching the board and sending the score, gives its own warning. The
// switch to the list depends on time rather than on an answer, so it comes even though neither
// call could be made.
TEST_F(ResultsWithoutService, ShowsTheTotalSaysWhyNothingIsSentAndStillSwitchesToTheList) {
  EXPECT_EQ(score->text(), "70");
  EXPECT_TRUE(engine.log().capture().contains(engine::LogLevel::Warning, "LeaderBoardManager: no accounts client for the leaderboard"));
  EXPECT_TRUE(engine.log().capture().contains(engine::LogLevel::Warning, "LeaderBoardManager: no accounts client for the score"));
  // Opening the screen has already run two frames, so this passes the five-second mark by a small
  // margin.
  frames(5 * 60 + 1);
  EXPECT_FALSE(fetching->activeSelf());
  EXPECT_TRUE(list->activeSelf());
}

// Rows are only added, so a second answer appends a second list; a template short of texts fills
// the ones it has.
TEST_F(ResultsWithoutService, AnswersAppendRowsAndAShortTemplateFillsWhatItHas) {
  // Each entry holds position, player id, value and display name. The row shows the id, while the
  // log line joins position, name and value, as in "1Bea20".
  const racing::backend::LeaderboardResult answer{{{0, "AAAA", 50, "Ace"}, {1, "BBBB", 20, "Bea"}}};
  manager->OnLeaderboardGet(answer);
  manager->OnLeaderboardGet(answer);
  // Two answers of two entries give four rows, so child 3 is the second entry of the second
  // answer.
  ASSERT_EQ(rows->transform().childCount(), 4);
  // The list panel is still hidden this early, so inactive objects have to be included for the
  // texts to be found.
  const auto texts = rows->transform().child(3)->sceneObject().getComponentsInChildren<engine::ui::Text>(true);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0]->text(), "1");
  EXPECT_EQ(texts[1]->text(), "BBBB");
  EXPECT_TRUE(engine.log().capture().contains(engine::LogLevel::Warning, "fewer than three texts"));
  EXPECT_TRUE(engine.log().capture().contains("1Bea20"));
}

using BestResults = SmallScene;

// The window combines its races differently per label: scores add up, 300 + 120 = 420; the best
// score keeps its car's name; the shortest time wins, 75.5 s shown as "01:15.50"; distances add
// up, 1000.25 + 234.25 = 1234.5.
TEST_F(BestResults, OpeningShowsTheProfilesBestsAsTheyAreThen) {
  race::BestResultsUI* window = nullptr;
  engine::ui::Text* total = nullptr;
  engine::ui::Text* best = nullptr;
  engine::ui::Text* time = nullptr;
  engine::ui::Text* distance = nullptr;
  open([&](engine::Scene& scene) {
    engine::SceneObject& holder = scene.createObject("BestResults");
    window = &holder.addComponent<race::BestResultsUI>();
    total = &text(scene, "Total");
    best = &text(scene, "Best");
    time = &text(scene, "Time");
    distance = &text(scene, "Distance");
    window->BestTotalScoreText = *total;
    window->BestScoreText = *best;
    window->BestRaceTimeText = *time;
    window->TotalDistanceText = *distance;
    // The window begins hidden, so Open has to both activate it and fill it in.
    holder.setActive(false);
  });
  kit::PlayerProfile::recordRace("Viper R", "Harbour", 300, 75.5f, 1000.25f, true);
  kit::PlayerProfile::recordRace("Sparrow", "Harbour", 120, 90.0f, 234.25f, true);
  window->Open();
  EXPECT_TRUE(window->sceneObject().activeSelf());
  EXPECT_EQ(total->text(), "420");
  EXPECT_EQ(best->text(), "Viper R: 300");
  EXPECT_EQ(time->text(), "01:15.50");
  EXPECT_EQ(distance->text(), "1234.5");

  window->Close();
  // This race beats both records, 500 over 300 and 60 s under 75.5 s, so text kept from the first
  // opening would be caught.
  kit::PlayerProfile::recordRace("Sparrow", "Harbour", 500, 60.0f, 100.0f, true);
  window->Open();
  EXPECT_EQ(best->text(), "Sparrow: 500") << "filled again at every open";
  EXPECT_EQ(time->text(), "01:00.00");
}

// The total and race-time labels are left unassigned, so this also requires Open to cope with
// missing ones. With no best car the name before the colon is empty, which gives ": 0".
TEST_F(BestResults, AProfileWithoutRacesShowsZeros) {
  race::BestResultsUI* window = nullptr;
  engine::ui::Text* best = nullptr;
  engine::ui::Text* distance = nullptr;
  open([&](engine::Scene& scene) {
    window = &scene.createObject("BestResults").addComponent<race::BestResultsUI>();
    best = &text(scene, "Best");
    distance = &text(scene, "Distance");
    window->BestScoreText = *best;
    window->TotalDistanceText = *distance;
  });
  window->Open();
  EXPECT_EQ(best->text(), ": 0");
  EXPECT_EQ(distance->text(), "0");
}

// The press-any-key screen on a desktop or a mobile build.
class Attention : public SmallScene {
 protected:
  explicit Attention(bool mobile = false) : SmallScene(mobile) {}

  // An empty name leaves the behaviour's own default in place, and the tests expect that to be the
  // main menu.
  void openAttention(const std::string& nextScene = {}) {
    open([&, nextScene](engine::Scene& scene) {
      engine::SceneObject& sounds = scene.createObject("Sounds");
      // The click is played through the shared sound player, and clickPlayed looks for it in that
      // player's pool, so the scene must hold one.
      auto& player = sounds.addComponent<menus::SoundControllerInUI>();
      engine::SceneObject& sourceRef = scene.createObject("SourceRef", &sounds.transform());
      player.SourceRef = sourceRef.addComponent<engine::AudioSource>();
      pc = &scene.createObject("PCText");
      touch = &scene.createObject("MobileText");
      // The prompts start out as on a desktop. On a mobile build the screen itself has to swap
      // them, which the mobile test checks.
      touch->setActive(false);
      auto& screen = scene.createObject("Attention").addComponent<race::AttentionUI>();
      screen.PCTextObject = *pc;
      screen.MobileTextObject = *touch;
      screen.ClickClip = click;
      if (!nextScene.empty()) screen.NextSceneName = nextScene;
      // Kept as a Ref because the screen removes itself: the Ref then tests false, where a plain
      // pointer would dangle.
      attention = screen;
    });
  }
  // Compares the clip by identity, so another sound playing from the pool does not pass for the
  // click.
  bool clickPlayed() const {
    for (const auto& source : menus::SoundControllerInUI::Instance()->SourcePool) {
      if (source && source->clip() == click && source->isPlaying()) return true;
    }
    return false;
  }
  // Frames until the loading screen has moved on, at most two seconds.
  void framesUntilMoved() {
    // Stops as soon as the scene changes. The limit of 120 frames lets a screen that never moves
    // on fail the scene check that follows instead of hanging the run.
    for (int i = 0; i < 120 && activeScene() == "Screen"; ++i) frames(1);
  }

  engine::AudioClipPtr click = std::make_shared<engine::AudioClip>("click", 1.0f);
  engine::SceneObject* pc = nullptr;
  engine::SceneObject* touch = nullptr;
  engine::Ref<race::AttentionUI> attention;
};

// The 30 idle frames come first to show that time alone does not move the screen on.
TEST_F(Attention, OnADesktopAKeyPressMovesOnOnceWithTheClick) {
  openAttention();
  EXPECT_TRUE(pc->activeSelf());
  EXPECT_FALSE(touch->activeSelf());
  frames(30);
  EXPECT_EQ(activeScene(), "Screen") << "nothing happens without a key";

  // The key is held down from here on, so it is the screen's removal of itself that keeps later
  // frames from acting on it again.
  engine.input().setKey("space", true);
  frames(1);
  EXPECT_FALSE(attention) << "the screen acts once: it removes itself";
  EXPECT_TRUE(clickPlayed());
  framesUntilMoved();
  EXPECT_EQ(activeScene(), foundation::scenes::MainManu);
}

TEST_F(Attention, TheSceneMayNameAnotherNextScene) {
  openAttention("Credits");
  // A different key from the previous test, since the prompt is not tied to the space bar.
  engine.input().setKey("return", true);
  framesUntilMoved();
  EXPECT_EQ(activeScene(), "Credits");
}

// TEST_F builds its fixture without arguments, so the mobile build needs a class of its own to
// pass the flag on.
class AttentionOnMobile : public Attention {
 protected:
  AttentionOnMobile() : Attention(true) {}
};

TEST_F(AttentionOnMobile, ShowsTheTouchPromptAndMovesOnAtATouch) {
  openAttention();
  EXPECT_FALSE(pc->activeSelf());
  EXPECT_TRUE(touch->activeSelf());
  // One default touch, with no position or phase chosen, is enough to move on; where it lands
  // plays no part here.
  engine.input().setTouches({engine::Touch{}});
  frames(1);
  EXPECT_TRUE(clickPlayed());
  framesUntilMoved();
  EXPECT_EQ(activeScene(), foundation::scenes::MainManu);
}

}  // namespace
}  // namespace resultstest
