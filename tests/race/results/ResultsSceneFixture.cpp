/*
 * Puts the results scene in front of a live accounts server and lets tests read what it displays.
 * The constructor lends the fixture's client to the game through the shared accounts slot, and the
 * destructor takes it back. Server calls follow one pattern: send, wait for the answer, then poll,
 * which runs the callback that fills the caller's local variable. Tests normally prepare accounts
 * and scores first, then open the scene, step frames and look objects up by path.
 */
#include "race/results/ResultsSceneFixture.h"

#include <chrono>

#include "LoginFramwork/SignInController.h"
#include "content/scenes/LeaderBoardScenePaths.h"
#include "content/scenes/SceneRegistration.h"
#include "foundation/AccountsClientSlot.h"
#include "foundation/SceneCatalogue.h"
#include "platform/backend/BackendClient.h"
#include "platform/console/ObjectPath.h"
#include "platform/console/ObjectView.h"
#include "platform/engine/ui/Text.h"

namespace resultstest {

namespace {
// When a wait reaches this limit the expectation fails and the test goes on, so a silent server
// gives a failure message and not a hang.
constexpr std::chrono::seconds answerLimit{20};
namespace backend = racing::backend;
}  // namespace

// The server member is declared before the client, so its address and title id are ready here. The
// player name is static and outlives a fixture, so it is cleared to keep one test's sign-in out of
// the next.
ResultsSceneTest::ResultsSceneTest() : client({server.baseUrl(), server.settings().titleId, "", std::chrono::seconds(10)}) {
  foundation::setAccountsClient(&client);
  Orvane::Script::LoginFramwork::Login::SignInController::playerName.clear();
  content::registerScenes(engine.scenes());
}

// Members are destroyed in reverse order, the client before the engine. The engine is therefore
// shut down by hand while the client still exists, and only then is the slot emptied.
ResultsSceneTest::~ResultsSceneTest() {
  engine.shutdown();
  foundation::setAccountsClient(nullptr);
}

// Polling comes before the step, so callbacks have already run when the scene updates in this
// frame.
void ResultsSceneTest::frame() {
  EXPECT_TRUE(client.waitUntilAnswered(answerLimit)) << "the accounts server did not answer";
  client.poll();
  engine.step(1.0f / 60.0f);
}

void ResultsSceneTest::frames(int count) {
  for (int i = 0; i < count; ++i) frame();
}

void ResultsSceneTest::openResults() {
  engine.scenes().loadScene(foundation::scenes::LeaderBoard);
  // Loaded in the first frame, started (both requests sent) in the second.
  frames(2);
}

// The counter makes each address new within one fixture: player1, player2 and so on. The callback
// writes to a local by reference, so the wait and the poll must finish before the return. A
// refused account leaves the id empty and fails the expectation.
std::string ResultsSceneTest::signIn(const std::string& userName) {
  std::string playerId;
  const std::string email = "player" + std::to_string(++accounts_) + "@example.com";
  client.registerUser(email, "secret1", userName,
                      [&](const backend::RegisterResult& result) { playerId = result.playerId; }, {});
  EXPECT_TRUE(client.waitUntilAnswered(answerLimit));
  client.poll();
  EXPECT_FALSE(playerId.empty()) << "the server refused the account " << userName;
  return playerId;
}

std::string ResultsSceneTest::playerWithScore(const std::string& userName, int score) {
  const std::string playerId = signIn(userName);
  bool posted = false;
  client.updatePlayerStatistics({{backend::kLeaderboardStatistic, score}}, [&](const backend::Done&) { posted = true; }, {});
  EXPECT_TRUE(client.waitUntilAnswered(answerLimit));
  client.poll();
  EXPECT_TRUE(posted) << "the score of " << userName << " was not stored";
  client.forgetAllCredentials();
  return playerId;
}

std::vector<backend::LeaderboardEntry> ResultsSceneTest::board() {
  std::vector<backend::LeaderboardEntry> entries;
  client.getLeaderboard(backend::kLeaderboardStatistic, 0, 100,
                        [&](const backend::LeaderboardResult& result) { entries = result.entries; }, {});
  EXPECT_TRUE(client.waitUntilAnswered(answerLimit));
  client.poll();
  return entries;
}

// Throws on an unknown path, so the other helpers can use the reference without a null check.
engine::SceneObject& ResultsSceneTest::at(const std::string& path) {
  engine::SceneObject* found = console::findByPath(engine, path);
  if (found == nullptr) throw std::logic_error("no scene object at '" + path + "'");
  return *found;
}

std::string ResultsSceneTest::textAt(const std::string& path) { return console::describe(at(path)); }

bool ResultsSceneTest::shown(const std::string& path) { return at(path).activeInHierarchy(); }

std::vector<std::string> ResultsSceneTest::rows() {
  std::vector<std::string> shownRows;
  engine::Transform& parent = at(content::paths::resultsRows).transform();
  for (int i = 0; i < parent.childCount(); ++i) {
    std::string line;
    for (const engine::ui::Text* text : parent.child(i)->sceneObject().getComponentsInChildren<engine::ui::Text>(true)) {
      // The blank goes in front of a text only once the line has content. A row without texts
      // still adds an empty string, which keeps the indexes equal to the child positions.
      line += (line.empty() ? "" : " ") + text->text();
    }
    shownRows.push_back(line);
  }
  return shownRows;
}

}  // namespace resultstest
