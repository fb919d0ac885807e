// The results scene as the game builds it: the coin total and name shown, the total posted, the
// top of the board listed, the fetching panel replaced after five seconds, and the ways out.
#include <string>
#include <vector>

#include "LoginFramwork/SignInController.h"
#include "content/scenes/LeaderBoardScenePaths.h"
#include "foundation/PreferenceKeys.h"
#include "foundation/SceneCatalogue.h"
#include "platform/engine/media/AudioClip.h"
#include "platform/engine/media/AudioSource.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/RectTransform.h"
#include "race/SwitchController.h"
#include "race/laps/LapController.h"
#include "race/results/LeaderBoardManager.h"
#include "race/OnlineConnection.h"
#include "race/results/ResultsSceneFixture.h"

namespace resultstest {
namespace {

namespace paths = content::paths;
using SignIn = Orvane::Script::LoginFramwork::Login::SignInController;

class LeaderBoardScene : public ResultsSceneTest {
 protected:
  // A finger put down on the widget's centre in one frame and lifted in the next, routed to the
  // interface the way the front end routes it (the click comes with the lift).
  void tap(const std::string& path) {
    const glm::vec2 point = at(path).getComponent<engine::ui::RectTransform>()->worldRect().center();
    for (const auto& [phase, action] : {std::pair{engine::TouchPhase::Began, engine::ui::PointerAction::Down},
                                        std::pair{engine::TouchPhase::Ended, engine::ui::PointerAction::Up}}) {
      engine::ui::EventSystem* pointers = engine::ui::EventSystem::current(engine);
      ASSERT_NE(pointers, nullptr) << "no interface to tap " << path;
      engine.input().setTouches({engine::Touch{0, point, {0.0f, 0.0f}, phase}});
      pointers->route(action, point, 0);
      frame();
    }
    engine.input().setTouches({});
  }
  std::string activeScene() { return engine.scenes().activeScene().name(); }
  // Frames while the kit's loading screen moves on, at most two seconds.
  void framesWhileResults() {
    for (int i = 0; i < 120 && activeScene() == foundation::scenes::LeaderBoard; ++i) frame();
  }
};

TEST_F(LeaderBoardScene, ShowsTheTotalAndPostsItWhileListingTheBoardAsItWasBefore) {
  // Three players are on the board before the results open. Their values of 200, 120 and 50 leave
  // a gap for the 150 posted below.
  const std::string ace = playerWithScore("Ace", 200);
  const std::string bea = playerWithScore("Bea", 120);
  const std::string cy = playerWithScore("Cyd", 50);
  const std::string me = signIn("Racer One");
  SignIn::playerName = "Racer One";
  engine.preferences().setInt(foundation::keys::Score, 150);

  openResults();
  EXPECT_EQ(textAt(paths::resultsScore), "150");
  EXPECT_EQ(textAt(paths::resultsName), "Racer One");
  // The labels come from local values and are checked before these frames, while the rows and the
  // log entries depend on the server's answers.
  frames(2);

  // The fetch went out before the post, so the list does not hold the new score yet.
  EXPECT_EQ(rows(), (std::vector<std::string>{"0 " + ace + " 200", "1 " + bea + " 120", "2 " + cy + " 50"}));
  EXPECT_TRUE(engine.log().capture().contains("0Ace200")) << "each row is logged: position, name, value";
  EXPECT_TRUE(engine.log().capture().contains("Sucessfull LeaderBoard Sent"));
  const std::vector<racing::backend::LeaderboardEntry> now = board();
  // The board is read again from the server, where the post has arrived by now. 150 falls between
  // 200 and 120, so the player is at index 1 of four entries.
  ASSERT_EQ(now.size(), 4u);
  EXPECT_EQ(now[1].playerId, me);
  EXPECT_EQ(now[1].value, 150);
}

TEST_F(LeaderBoardScene, NoCoinsStillPostsAndShowsZero) {
  const std::string me = signIn("Zero Coins");
  // No coin total was stored, so the preference reads as zero. Zero is still posted and creates an
  // entry on the board.
  openResults();
  frames(2);
  EXPECT_EQ(textAt(paths::resultsScore), "0");
  EXPECT_TRUE(rows().empty()) << "the board was empty when it was fetched";
  const std::vector<racing::backend::LeaderboardEntry> now = board();
  ASSERT_EQ(now.size(), 1u);
  EXPECT_EQ(now[0].playerId, me);
  EXPECT_EQ(now[0].value, 0);
}

TEST_F(LeaderBoardScene, ABoardOfMoreThanNineShowsTheTopNineFromPositionZero) {
  // The ten scores run from 100 to 109. The best nine are 109 down to 101 at positions 0 to 8, and
  // the player with 100 falls off the list.
  for (int i = 0; i < 10; ++i) playerWithScore("Player" + std::to_string(i), 100 + i);
  signIn("Racer One");
  openResults();
  frames(2);
  const std::vector<std::string> listed = rows();
  ASSERT_EQ(listed.size(), 9u);
  EXPECT_EQ(listed.front().substr(0, 2), "0 ");
  // The last four characters are the space and the three-digit score, so the check does not depend
  // on how the name in the middle is written.
  EXPECT_EQ(listed.front().substr(listed.front().size() - 4), " 109") << "best first";
  EXPECT_EQ(listed.back().substr(0, 2), "8 ");
  EXPECT_EQ(listed.back().substr(listed.back().size() - 4), " 101");
  // The rows sit under the list panel, which is hidden until five seconds have passed, so a row
  // can be seen only after this wait.
  frames(5 * 60);
  EXPECT_TRUE(shown(std::string(paths::resultsRows) + "/Row(Clone)")) << "the copies show with the list";
  // The scene stands the rows one under the other, the best at the top.
  const engine::Transform& parent = at(paths::resultsRows).transform();
  // Neighbouring rows are compared from the second one on. A larger y is higher on the screen, so
  // each row must lie below the one before it.
  for (int i = 1; i < parent.childCount(); ++i) {
    const auto* above = parent.child(i - 1)->sceneObject().getComponent<engine::ui::RectTransform>();
    const auto* below = parent.child(i)->sceneObject().getComponent<engine::ui::RectTransform>();
    EXPECT_GT(above->anchoredPosition().y, below->anchoredPosition().y) << "row " << i;
  }
}

TEST_F(LeaderBoardScene, TheListPanelReplacesTheFetchingTextAfterFiveSeconds) {
  signIn("Racer One");
  openResults();
  EXPECT_TRUE(shown(paths::resultsFetching));
  EXPECT_FALSE(shown(paths::resultsList));
  frames(4 * 60);
  EXPECT_TRUE(shown(paths::resultsFetching)) << "still fetching at four seconds";
  // 240 and 62 frames make 302, just over the 300 frames that five seconds take.
  frames(62);
  EXPECT_FALSE(shown(paths::resultsFetching));
  EXPECT_TRUE(shown(paths::resultsList));
}

// Not signed in, the server refuses both calls: each failure is logged with its report, nothing
// is listed and the list panel still comes up.
TEST_F(LeaderBoardScene, RefusedCallsAreLoggedAndLeaveAnEmptyList) {
  // The board holds a score, so an empty list below comes from the refusal and not from an empty
  // board. No player is signed in before the screen opens.
  playerWithScore("Ace", 200);
  openResults();
  frames(2);
  EXPECT_TRUE(engine.log().capture().contains(engine::LogLevel::Error, "/client/get-leaderboard: A session ticket is required"));
  EXPECT_TRUE(engine.log().capture().contains(engine::LogLevel::Error,
                                              "/client/update-player-statistics: A session ticket is required"));
  EXPECT_FALSE(engine.log().capture().contains("Sucessfull LeaderBoard Sent"));
  EXPECT_EQ(engine.scenes().activeScene().name(), foundation::scenes::LeaderBoard) << "the player stays on the screen";
  // The switch to the list panel runs on time and does not wait for a successful answer, so the
  // player is not left with the fetching text.
  frames(5 * 60);
  EXPECT_TRUE(shown(paths::resultsList));
  EXPECT_TRUE(rows().empty());
}

// Takes the place of the current race connection and counts the disconnect calls, so a test can
// tell a button that leaves the race from one that does not.
class CountingConnection final : public race::OnlineConnection {
 public:
  void disconnect() override { ++disconnects; }
  int disconnects = 0;
};

// The two main-menu buttons end the race for good; the back button keeps the lap count (3 after a
// single-player finish) and the self-driving flag as they were.
TEST_F(LeaderBoardScene, ButtonsBackToTheMainMenu) {
  struct Case {
    const char* button;
    int lapsAfter;
    bool selfDrivingAfter;
    int disconnects;
  };
  for (const Case& c : {Case{paths::resultsOk, 0, false, 1}, Case{paths::resultsMainMenu, 0, false, 1},
                        Case{paths::resultsBack, 3, true, 0}}) {
    SCOPED_TRACE(c.button);
    // A new connection for each button starts its count at zero, so the expected number belongs to
    // that click alone.
    CountingConnection connection;
    race::OnlineConnection::setCurrent(&connection);
    // Both values are set again in each round, because the main-menu buttons clear them and the
    // back button must be seen to keep them.
    race::LapController::LapCounter = 3;
    race::SwitchController::isAIControlEnabled = true;
    openResults();
    ASSERT_TRUE(at(c.button).getComponent<engine::ui::Button>()->click());
    frames(2);
    EXPECT_EQ(engine.scenes().activeScene().name(), foundation::scenes::MainManu);
    EXPECT_EQ(race::LapController::LapCounter, c.lapsAfter);
    EXPECT_EQ(race::SwitchController::isAIControlEnabled, c.selfDrivingAfter);
    EXPECT_EQ(connection.disconnects, c.disconnects);
    // The registered pointer refers to a local object that is destroyed at the end of this round,
    // so it has to be withdrawn first.
    race::OnlineConnection::setCurrent(nullptr);
  }
  // The back button is the last case and leaves three laps and self-driving on. Both are static
  // and would carry over into later tests.
  race::LapController::LapCounter = 0;
  race::SwitchController::isAIControlEnabled = false;
}

TEST_F(LeaderBoardScene, InfoAndSettingPlayTheClickSound) {
  for (const char* button : {paths::resultsInfo, paths::resultsSetting}) {
    SCOPED_TRACE(button);
    // The screen is opened afresh for each button, so a sound started by the first cannot make the
    // second pass. The check before the click confirms the silence.
    openResults();
    auto* click = at(paths::results).getComponent<engine::AudioSource>();
    ASSERT_NE(click, nullptr);
    // The test supplies its own clip. It lasts half a second and no frame runs between the click
    // and the check, so it is still playing then.
    click->setClip(std::make_shared<engine::AudioClip>("click", 0.5f));
    EXPECT_FALSE(click->isPlaying());
    ASSERT_TRUE(at(button).getComponent<engine::ui::Button>()->click());
    EXPECT_TRUE(click->isPlaying());
    EXPECT_EQ(engine.scenes().activeScene().name(), foundation::scenes::LeaderBoard) << "the screen stays";
  }
}

// The press-any-key prompt wakes with the list: a key before it keeps the board coming. Once it
// shows, a tap on a button (and on the window that button opens) stays the button's, and a key or a
// tap on the bare screen (the name label draws nothing that takes a tap) goes to the main menu.
TEST_F(LeaderBoardScene, ThePromptWaitsForTheBoardAndLeavesTheButtonsTheirTaps) {
  signIn("Prompted");
  for (const bool byKey : {true, false}) {
    SCOPED_TRACE(byKey ? "a key" : "a tap on the bare screen");
    openResults();
    EXPECT_FALSE(shown(paths::resultsAttention));
    engine.input().setKey("space", true);
    frames(2);
    engine.input().setKey("space", false);
    frames(300);
    ASSERT_EQ(activeScene(), foundation::scenes::LeaderBoard) << "a key before the board is shown moves nothing";
    ASSERT_TRUE(shown(paths::resultsAttention));
    EXPECT_TRUE(shown(std::string(paths::resultsAttention) + "/PCText"));
    EXPECT_FALSE(shown(std::string(paths::resultsAttention) + "/MobileText"));

    tap(paths::resultsInfo);
    ASSERT_TRUE(shown(paths::bests)) << "the info button opened the bests window";
    tap(paths::bestsTotalScore);
    tap(paths::bestsClose);
    frames(60);
    ASSERT_EQ(activeScene(), foundation::scenes::LeaderBoard) << "taps on buttons and on a window are theirs";
    EXPECT_FALSE(shown(paths::bests));

    if (byKey) {
      engine.input().setKey("space", true);
    } else {
      tap(paths::resultsName);
    }
    framesWhileResults();
    engine.input().setKey("space", false);
    EXPECT_EQ(activeScene(), foundation::scenes::MainManu);
  }
}

}  // namespace
}  // namespace resultstest
